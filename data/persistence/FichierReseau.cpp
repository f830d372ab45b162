#include "data/persistence/FichierReseau.h"

#include "foundation/files/File.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/math/VqFactoryGUID.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "platform/FileSystem.h"

#include <chrono>
#include <filesystem>
#include <thread>

TLX_CLASS_IMPL(TFichierReseau)

using namespace fichier_reseau_messages;

namespace {

bool Renommer(const String& ASource, const String& ACible) {
    std::error_code erreur;
    std::filesystem::rename(CheminSysteme(ASource), CheminSysteme(ACible), erreur);
    return !erreur;
}

void SynchroniserRepertoire(const String& ANomFichier) {
    platform::SyncFolder(CheminSysteme(ExtractFilePath(ANomFichier)));
}

// The file set aside comes back under its own name, over the one created meanwhile.
void Remettre(const String& ATemporaire, const String& ANomFichier) {
    if (ATemporaire.empty()) return;
    if (Renommer(ATemporaire, ANomFichier)) SynchroniserRepertoire(ANomFichier);
}

} // namespace

uint16_t ModeFluxFichier(TModeOuvertureFichier AMode) {
    switch (AMode) {
    case 1:
        return fmOpenRead | fmShareDenyNone;
    case 2:
        return fmOpenReadWrite | fmShareDenyWrite;
    case 3:
        return fmOpenReadWrite | fmShareExclusive;
    default:
        return fmOpenRead | fmShareDenyWrite;
    }
}

TFichierReseau::TFichierReseau(std::unique_ptr<TCustomMemoryStream> AFlux, TClasseFormatter AClasse, bool AStrict)
    : TObjetInterfacable(false) {
    Construire(AFlux.release(), AClasse, AStrict);
}

TFichierReseau::TFichierReseau(const String& ANomFichier, bool ARetenter, bool ARemplacer, bool ACreer,
                               TClasseFormatter AClasse, TModeOuvertureFichier AMode)
    : TObjetInterfacable(false) {
    TerminerOuverture(Ouvrir(ANomFichier, ARetenter, ARemplacer, ACreer, AClasse, AMode));
}

TFichierReseau::TFichierReseau(TFichierReseau* ASource, TClasseFormatter AClasse, bool ARetenter,
                               bool ARemplacer, bool ACreer, TModeOuvertureFichier AMode,
                               const String& ANomFichier)
    : TObjetInterfacable(false) {
    if (!AClasse) AClasse = static_cast<TClasseFormatter>(ASource->Formatter()->ClassType());
    const TOuverture ouverture = Ouvrir(ANomFichier, ARetenter, ARemplacer, ACreer, AClasse, AMode);
    // A copy that fails leaves no partial file: the file made for it goes and the file it
    // replaced comes back.
    try {
        TStream* source = ASource->Stream();
        if (source->Size() > 0) {
            source->SetPosition(0);
            Stream()->CopyFrom(*source, 0);
        }
    } catch (...) {
        if (ouverture.Cree) {
            FFormateur.reset();
            TFile::Delete(ANomFichier);
            Remettre(ouverture.Temporaire, ANomFichier);
        }
        throw;
    }
    TerminerOuverture(ouverture);
}

TFichierReseau::~TFichierReseau() = default;

void TFichierReseau::Construire(TStream* AFlux, TClasseFormatter AClasse, bool AStrict) {
    if (!AClasse) AClasse = &TBinaryFormatter::ClassInfo;
    TCustomFormatter* formateur = AClasse->Construire(TEncoding::UTF8(), AStrict, AFlux, true);
    if (!formateur) {
        delete AFlux;
        throw EAbstractError(rtl_messages::SAbstractError);
    }
    auto* binaire = dynamic_cast<TBinaryFormatter*>(formateur);
    if (!binaire) {
        delete formateur; // and its stream
        throw EInvalidCast(rtl_messages::SInvalidCast);
    }
    FFormateur.reset(binaire);
}

TFichierReseau::TOuverture TFichierReseau::Ouvrir(const String& ANomFichier, bool ARetenter, bool ARemplacer,
                                                  bool ACreer, TClasseFormatter AClasse,
                                                  TModeOuvertureFichier AMode) {
    FNomFichier = ANomFichier;
    auto echec = [&] { return EFCreateError(Format(SImpossibleCreer, ANomFichier)); };
    auto creerVide = [&] {
        try {
            // School data: the owner's alone, and never written through a planted link.
            TFileStream vide(ANomFichier, fmCreate, DroitsFichierPrive);
        } catch (const Exception&) {
            return false;
        }
        return true;
    };

    TOuverture ouverture;
    String& temporaire = ouverture.Temporaire;
    if (TFile::Exists(ANomFichier) && ARemplacer) {
        temporaire =
            ExtractFilePath(ANomFichier) + TVqFactoryGUID::CreateGUID() + ExtractFileExt(ANomFichier);
        if (!Renommer(ANomFichier, temporaire)) throw echec();
        if (!creerVide()) {
            Remettre(temporaire, ANomFichier);
            throw echec();
        }
        ouverture.Cree = true;
    } else if (!TFile::Exists(ANomFichier)) {
        if (!ACreer || !creerVide()) throw echec();
        ouverture.Cree = true;
    }

    for (int32_t tentative = 1;; ++tentative) {
        try {
            Construire(new TFileStream(ANomFichier, ModeFluxFichier(AMode), DroitsFichierPrive), AClasse,
                       true);
            break;
        } catch (const Exception&) {
            if (!ARetenter || tentative >= NombreTentatives) {
                // The file made for this open goes; the one set aside comes back over it.
                if (ouverture.Cree && temporaire.empty()) TFile::Delete(ANomFichier);
                Remettre(temporaire, ANomFichier);
                throw;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(DelaiTentativeMs));
        }
    }
    return ouverture;
}

void TFichierReseau::TerminerOuverture(const TOuverture& AOuverture) {
    if (AOuverture.Temporaire.empty()) return;
    if (!TFile::Delete(AOuverture.Temporaire)) {
        // The previous file is kept rather than left under its temporary name.
        FFormateur.reset();
        TFile::Delete(FNomFichier);
        Remettre(AOuverture.Temporaire, FNomFichier);
        throw EFCreateError(Format(SImpossibleCreer, FNomFichier));
    }
    SynchroniserRepertoire(FNomFichier);
}

TStream* TFichierReseau::Stream() const {
    return FFormateur ? FFormateur->GetStream() : nullptr;
}

bool TFichierReseau::FichierValide() {
    auto* fichier = dynamic_cast<TFileStream*>(Stream());
    return fichier && platform::FileHandleValid(fichier->Handle());
}

bool TFichierReseau::ChercherInterface(const TGUID& IID, void** Obj) {
    if (inherited::ChercherInterface(IID, Obj)) return true;
    // The formatter's interfaces are this object's: no reference is counted on either.
    const bool interfaceFormateur =
        IID == IFormatter::IID || IID == IBinaryFormatter::IID || IID == IFormatterTypesSimples::IID;
    return interfaceFormateur && FFormateur && FFormateur->ChercherInterface(IID, Obj);
}
