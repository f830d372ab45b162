#pragma once
// Tracers: numbered, dated, indented lines of diagnostics written in UTF-8 to a file or to
// memory. Every operation returns the text it traced, so that callers can collect it too.
//
// A line is: ["[ %5d ] "] ["dd/mm/yy hh:nn:ss | "] indentation, the text, CR LF. The
// indentation is Indentation x TailleIndent spaces and is repeated after each line break of
// the text; the number and the date prefix the first line only. A destination that is
// empty first receives a UTF-8 byte-order mark.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Format.h"

#include <functional>
#include <initializer_list>
#include <memory>

class TStream;
class TCustomTraceur;

using TTraceChangeEvent = std::function<void(TCustomTraceur* ASender, const String& AChaine)>;

class TCustomTraceur : public TObject {
    TLX_CLASS(TCustomTraceur, TObject)
public:
    // An empty name traces to memory. A file that exists is appended to, otherwise it is
    // created; other writers are denied. A file that cannot be opened or created silently
    // gives a memory destination.
    explicit TCustomTraceur(const String& ANomFichier = {});
    ~TCustomTraceur() override;
    TCustomTraceur(const TCustomTraceur&) = delete;
    TCustomTraceur& operator=(const TCustomTraceur&) = delete;

    virtual String TracerDebutParagraphe(const String& ATypeParagraphe, const String& ANomParagraphe);
    // Nothing is traced, and the line number does not advance, for an empty text or while
    // the tracer is not active. Write failures are the stream's exceptions.
    virtual String TracerChaine(const String& AChaine);
    virtual String TracerChaine(StringView AFormat, std::initializer_list<TVarRec> AArgs);
    virtual String TracerFinParagraphe(const String& ATypeParagraphe);
    virtual String TracerAttribut(const String& ANomAttribut, const String& AValeur);

    // Empties the destination; the next line starts with a byte-order mark again. The line
    // number goes on.
    void Effacer();

    bool Actif() const { return FActif; }
    void SetActif(bool AActif) { FActif = AActif; }
    int32_t Indentation() const { return FIndentation; }
    void SetIndentation(int32_t AIndentation); // 0 or more
    int32_t TailleIndent() const { return FTailleIndent; }
    void SetTailleIndent(int32_t ATailleIndent); // 1 to 8
    TStream* Stream() const { return FStream.get(); }
    // The tracer takes the new destination over and hands the previous one back.
    std::unique_ptr<TStream> SetStream(std::unique_ptr<TStream> AStream);
    int32_t LigneCourante() const { return FLigneCourante; }
    bool AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
    void SetAvecNumerosDeLigne(bool AValeur) { FAvecNumerosDeLigne = AValeur; }
    bool AvecDateEtHeure() const { return FAvecDateEtHeure; }
    void SetAvecDateEtHeure(bool AValeur) { FAvecDateEtHeure = AValeur; }
    const TTraceChangeEvent& OnTraceChangeEvent() const { return FOnTraceChangeEvent; }
    void SetOnTraceChangeEvent(TTraceChangeEvent AEvent) { FOnTraceChangeEvent = std::move(AEvent); }

private:
    bool FActif = true;
    int32_t FIndentation = 0;
    int32_t FTailleIndent = 2;
    std::unique_ptr<TStream> FStream;
    int32_t FLigneCourante = 0;
    bool FAvecNumerosDeLigne = false;
    bool FAvecDateEtHeure = false;
    TTraceChangeEvent FOnTraceChangeEvent;
};

// A tracer whose paragraphs indent their content one level deeper than their heading.
class TTraceurTexte : public TCustomTraceur {
    TLX_CLASS(TTraceurTexte, TCustomTraceur)
public:
    using TCustomTraceur::TCustomTraceur;
    using TCustomTraceur::TracerChaine;
    String TracerDebutParagraphe(const String& ATypeParagraphe, const String& ANomParagraphe) override;
    String TracerFinParagraphe(const String& ATypeParagraphe) override;
};

// The process's default tracer, for code that is given none: a tracer to memory, created
// on first use on the main thread and freed when the class finalisers run.
class TTraceurParDefaut : public TClasseFinalisable {
    TLX_CLASS(TTraceurParDefaut, TClasseFinalisable)
public:
    static TCustomTraceur* TraceurParDefaut();
    static void Finaliser();
};
