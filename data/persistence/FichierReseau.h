#pragma once
// A binary formatter bound to one file opened in a given sharing mode, or to a memory copy of
// a file. It answers IFormatter and IBinaryFormatter through the formatter it owns.
//
// Open modes (TModeOuvertureFichier) and the sharing they give:
//
//   mode   access        others may
//   1      read          read and write
//   2      read, write   read only
//   3      read, write   nothing (exclusive)
//   other  read          read only
//
// Opening with replacing moves the existing file aside to a temporary name in its folder (a
// new GUID text followed by the file's extension), creates the file anew and opens it; the
// file set aside is deleted once the open succeeded and put back when it failed.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/serialisation/CustomFormatter.h"

#include <cstdint>
#include <memory>

class TBinaryFormatter;
class TCustomMemoryStream;

using TModeOuvertureFichier = uint8_t;
using TClasseFormatter = const TCustomFormatter::TDescripteur*;

// The access and share flags of TFileStream for an open mode.
uint16_t ModeFluxFichier(TModeOuvertureFichier AMode);

class TFichierReseau : public TObjetInterfacable {
    TLX_CLASS(TFichierReseau, TObjetInterfacable)
public:
    // Attempts of an open with the retry flag, and the wait between two of them.
    static inline int32_t NombreTentatives = 10;
    static inline int32_t DelaiTentativeMs = 200;

    // A formatter of the class (nil: TBinaryFormatter) over the memory stream (a copy, or a
    // pointer stream over bytes that outlive it), which it owns, in UTF-8.
    TFichierReseau(std::unique_ptr<TCustomMemoryStream> AFlux, TClasseFormatter AClasse, bool AStrict);
    // The file opened in the mode's sharing. Raises EFCreateError "Impossible de créer le
    // fichier %s" when the file is missing and may not be created, or cannot be replaced;
    // an open that fails raises what the system gave (after ANombreTentatives attempts with
    // ARetenter).
    TFichierReseau(const String& ANomFichier, bool ARetenter, bool ARemplacer, bool ACreer,
                   TClasseFormatter AClasse, TModeOuvertureFichier AMode);
    // As above (the source's formatter class when AClasse is nil), then the whole content of the
    // source's stream is copied into the new file when it is not empty.
    TFichierReseau(TFichierReseau* ASource, TClasseFormatter AClasse, bool ARetenter, bool ARemplacer,
                   bool ACreer, TModeOuvertureFichier AMode, const String& ANomFichier);
    ~TFichierReseau() override;

    // The stream is a file whose handle still answers a query of its times.
    bool FichierValide();

    TBinaryFormatter* Formatter() const { return FFormateur.get(); }
    TStream* Stream() const;
    // Empty over a memory stream.
    const String& NomFichier() const { return FNomFichier; }

    bool ChercherInterface(const TGUID& IID, void** Obj) override;

private:
    // What an open made on disk: the name the replaced file was set aside under (empty when
    // none) and whether the file was made anew.
    struct TOuverture {
        String Temporaire;
        bool Cree = false;
    };
    TOuverture Ouvrir(const String& ANomFichier, bool ARetenter, bool ARemplacer, bool ACreer,
                      TClasseFormatter AClasse, TModeOuvertureFichier AMode);
    // The open is kept: the file set aside goes.
    void TerminerOuverture(const TOuverture& AOuverture);
    void Construire(TStream* AFlux, TClasseFormatter AClasse, bool AStrict);

    String FNomFichier;
    std::unique_ptr<TBinaryFormatter> FFormateur; // owns its stream
};

namespace fichier_reseau_messages {
inline constexpr const char16_t* SImpossibleCreer = u"Impossible de créer le fichier %s";
} // namespace fichier_reseau_messages
