#pragma once
// Import and export runs. An import (a TImport descendant declaring its fields) pulls tuples
// from a source, lets the correspondence put each column's text into its field, checks the
// tuple and hands it to its own validation; an export asks for one tuple after another and
// has a target write the fields its correspondence lists.
//
// LancerImport:
//   InitialiserImport (a failure ends the run before anything else)
//   InitialiserSource
//   for each tuple: InitialiserTuple, InitialiserChamps, ImporterTuple (an import error:
//     code 21, next tuple), ValiderChampsObligatoires (code 31) else ValiderTuple (code 32)
//   ValiderEtTransfererImport
//   FinaliserSource (also after a failure past InitialiserSource), FinaliserImport (also
//   after a failure of InitialiserSource)
//
// LancerExport:
//   InitialiserExport, InitialiserCible
//   while ProchainTupleExport and fewer than FNombreTuple (-1: all): ExporterTuple (an
//     import-export error: code 22, next tuple)
//   FinaliserCible (also after a failure of the loop), FinaliserExport (also after a failure
//   of InitialiserCible)

#include "exchange/framework/ChampsImportExport.h"
#include "foundation/objects/Progression.h"
#include "foundation/rtl/Interface.h"

class TImportExport;
class TSourceImport;
class TCibleExport;

using TImportExportClass = TClass;

class TImportExport : public TObject {
    TLX_CLASS(TImportExport, TObject)
public:
    // Constructs the import or export, then declares its fields.
    template <class T, class... A>
    static std::unique_ptr<T> Creer(A&&... AArgs) {
        std::unique_ptr<T> objet(new T(std::forward<A>(AArgs)...));
        objet->DeclarerChamps();
        return objet;
    }

    TImportExport() = default;
    ~TImportExport() override;
    TImportExport(const TImportExport&) = delete;
    TImportExport& operator=(const TImportExport&) = delete;

    virtual void DeclarerChamps() = 0;
    // The obligation check of every top-level field against the associations (code 11 at the
    // end when one failed).
    virtual bool ValiderCorrespondance(TCorrespondanceImport* ACorresp, const TypeHandlerImportExport& AHandlerErreur);

    // Appends a top-level field (owned) unless it is there; its position.
    int32_t AjouterChamp(TChampImportExport* AChamp);
    void InitialiserChamps();
    int32_t GetNbChamps() const { return int32_t(FChamps.size()); }
    TChampImportExport* GetChamp(int32_t N) const { return FChamps.at(size_t(N)); }
    int32_t GetNbChampsEtSousChamps() const;
    // The path of the field of that name anywhere in the tree; empty when absent.
    String GetPathChampParNomRef(const String& ANom);
    // Every column of the saved list (TCorrespondanceImportExport::Sauvegarder), and every string
    // property of an earlier format, becomes an entry: column name -> field name (none when
    // absent, the name then noted: ChampAbsentDe).
    void ChargerCorrespondance(TCorrespondanceImportExport* ACorresp, TProprietes* AProprietes);
    // Case-insensitive, depth first, the first match.
    TChampImportExport* ChercherChampParNom(const String& ANom);
    // The first top-level field of the head, then its sub-field of the tail.
    TChampImportExport* ChercherChampParPath(const String& APath);

    bool FAvecOrdreDesChampsIndifferent = true;

protected:
    TListeChampsImportExport FChamps;

private:
    static TChampImportExport* ChercherDans(const TListeChampsImportExport& AChamps, const String& ANom);
};

class TImport : public TImportExport {
    TLX_CLASS(TImport, TImportExport)
public:
    virtual void InitialiserTuple(int32_t ANumeroTuple, TSourceImport* ASource, TCorrespondanceImport* ACorresp);
    virtual void FinaliserImport() {}
    virtual void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                           TCorrespondanceImport* ACorresp) = 0;
    virtual void InitialiserImport(TCorrespondanceImport* ACorresp) = 0;
    virtual bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                              const TypeHandlerImportExport& AHandlerErreur);
    virtual void PreparerImport(TOptionsFormatImportExport* AOptions);

    // The number of tuples accepted.
    int32_t LancerImport(TSourceImport* ASource, TCorrespondanceImport* ACorresp,
                         const TypeHandlerImportExport& AHandlerErreur);
    bool ValiderChampsObligatoires(const TypeHandlerImportExport& AHandlerErreur, int32_t ANumeroTuple);
    TChampImport* GetChampParPath(const String& APath);

    bool FEnSimulation = false;
    int32_t FNbLigneIgnoree = 0;
};

class TExport : public TImportExport {
    TLX_CLASS(TExport, TImportExport)
public:
    virtual void InitialiserExport(TCibleExport* ACible) = 0;
    virtual void FinaliserExport() {}
    // Moves to the next record and sets the fields; False when there is none.
    virtual bool ProchainTupleExport(TCibleExport* ACible, TCorrespondanceExport* ACorresp) = 0;
    // The paths left out when every field is chosen by default.
    virtual std::vector<String> ChampsANePasSelectionnerAutomatiquement() { return {}; }

    // The number of tuples written.
    int32_t LancerExport(TCibleExport* ACible, TCorrespondanceExport* ACorresp,
                         const TypeHandlerImportExport& AHandlerErreur, IProgression* AProgression);
    // These raise EInvalidCast for a field of another kind; nil stays nil.
    TChampExport* GetChampExport(int32_t N) const;
    TChampExport* GetChampParPath(const String& APath);
    TChampExport* GetChampParNomRef(const String& ANomRef);

    int32_t FCptData = 0;
    ComPtr<IProgression> FProgression;
    // At most this many tuples; -1 for all, 0 (after creation) for none.
    int32_t FNombreTuple = 0;
};

class TSourceImport : public TObject {
    TLX_CLASS(TSourceImport, TObject)
public:
    virtual void InitialiserSource() = 0;
    virtual bool ProchainTupleImport() = 0;
    virtual void ImporterTuple(TCorrespondanceImport* ACorresp) = 0;
    virtual void FinaliserSource() {}
    // Fills (or creates, when nil) the correspondence with the source's columns.
    virtual void InitialiserCorrespondance(TCorrespondanceImport*& ACorrespondance) = 0;
    virtual TOptionsFormatImportExport* GetOptionsFormat() { return FOptionsFormat; }
    virtual String GetChampSource(int32_t APosition) const;
    virtual int32_t GetNbChampsSources() const { return int32_t(FChampSource.size()); }
    // The values of the tuple about to be read.
    virtual std::vector<String> GetEntreeCourante() = 0;
    // The same, kept by the source until it reads or moves.
    virtual const std::vector<String>& EntreeCourante();
    virtual int32_t GetNumeroEntreeCourante() = 0;
    // The entries the last ProchainTupleImport passed over as no tuple (empty rows): the
    // tuples after them keep the numbers of their place in the source.
    virtual int32_t LignesSauteesAvantTuple() const { return 0; }

    ComPtr<IProgression> FProgression;
    TOptionsFormatImportExport* FOptionsFormat = nullptr; // not owned

protected:
    std::vector<String> FChampSource;

private:
    std::vector<String> FEntreeCourante;
};

class TCibleExport : public TObject {
    TLX_CLASS(TCibleExport, TObject)
public:
    virtual void InitialiserCible(TCorrespondanceExport* ACorresp) = 0;
    virtual void ExporterTuple(TCorrespondanceExport* ACorresp) = 0;
    virtual void FinaliserCible() {}
    virtual TOptionsFormatImportExport* GetOptionsFormat() = 0;
};

// A new import or export of the class (its default constructor), its fields declared; nil for
// a class that is none or cannot be created.
std::unique_ptr<TImportExport> CreerImportExport(TImportExportClass AClasse);
