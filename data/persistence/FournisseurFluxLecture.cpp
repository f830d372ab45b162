#include "data/persistence/FournisseurFluxLecture.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/serialisation/Erreur.h"

TLX_CLASS_IMPL(TFournisseurFluxLecture)
TLX_CLASS_IMPL(TFournisseurFluxLectureFichiersVerrouilles)
TLX_CLASS_IMPL(TFournisseurFluxLectureFluxAgglomere)

namespace {
[[noreturn]] void EchecLecture(const String& ATexte) {
    throw EExceptionLectureFichier(ComPtr<IResultat>(new TErreur(ATexte)).get());
}
} // namespace

TFournisseurFluxLecture::TFournisseurFluxLecture() : TObjetInterfacable(true) {}

TFournisseurFluxLecture::~TFournisseurFluxLecture() = default;

void TFournisseurFluxLecture::Preparer(IFichierNetBase* AFichier) {
    std::unique_ptr<TFichierReseau> fichierReseau;
    // A base of a hundred megabytes is as many megabytes of fresh pages when copied, more than
    // the time of its read.
    FVue.Fermer();
    if (Projeter(AFichier, FVue)) {
        fichierReseau = std::make_unique<TFichierReseau>(
            std::make_unique<TPointerStream>(FVue.Adresse(), int64_t(FVue.Taille())), nullptr, true);
    } else {
        auto flux = std::make_unique<TMemoryStream>();
        TMemoryStream* copie = flux.get();
        fichierReseau = std::make_unique<TFichierReseau>(std::move(flux), nullptr, true);
        Remplir(AFichier, copie);
        copie->SetPosition(0);
    }
    FFichierReseauFichier = AFichier->GetFichierReseau();
    FCopie = std::move(fichierReseau);
    AFichier->SetFichierReseau(FCopie.get());
}

void TFournisseurFluxLecture::Restaurer(IFichierNetBase* AFichier) {
    if (!FCopie) return;
    AFichier->SetFichierReseau(FFichierReseauFichier);
    FFichierReseauFichier = nullptr;
    FCopie.reset();
    FVue.Fermer();
}

bool TFournisseurFluxLectureFichiersVerrouilles::Projeter(IFichierNetBase* AFichier, platform::TVueFichier& AVue) {
    TFichierReseau* fichier = AFichier->GetFichierReseau();
    auto* disque = fichier ? dynamic_cast<THandleStream*>(fichier->Stream()) : nullptr;
    return disque && AVue.Ouvrir(disque->Handle());
}

void TFournisseurFluxLectureFichiersVerrouilles::Remplir(IFichierNetBase* AFichier, TMemoryStream* AFlux) {
    TFichierReseau* fichier = AFichier->GetFichierReseau();
    TStream* source = fichier ? fichier->Stream() : nullptr;
    if (!source) EchecLecture(Format(fournisseur_flux_messages::SFichierNonVerrouille, AFichier->GetNom()));
    const int64_t taille = source->Size();
    source->SetPosition(0);
    // The copy's block is made at the file's size once, rather than grown as it fills.
    const int64_t debut = AFlux->Position();
    AFlux->SetSize(debut + taille);
    AFlux->SetPosition(debut);
    int64_t copies = 0;
    try {
        copies = taille > 0 ? AFlux->CopyFrom(*source, taille) : 0;
    } catch (const EReadError&) {
        copies = AFlux->Position() - debut;
    }
    AFlux->SetSize(debut + copies);
    if (copies < taille) EchecLecture(rtl_messages::SReadError);
}

void TFournisseurFluxLectureFluxAgglomere::Remplir(IFichierNetBase*, TMemoryStream* AFlux) {
    FFormateur->ReadStream(AFlux);
}
