#include "data/persistence/FournisseurFluxLecture.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/serialisation/Erreur.h"

#include <typeinfo>

TLX_CLASS_IMPL(TFournisseurFluxLecture)
TLX_CLASS_IMPL(TFournisseurFluxLectureFichiersVerrouilles)
TLX_CLASS_IMPL(TFournisseurFluxLectureFluxAgglomere)

namespace {
[[noreturn]] void EchecLecture(const String& ATexte) {
    throw EExceptionLectureFichier(ComPtr<IResultat>(new TErreur(ATexte)).get());
}

// The view the calling thread's read goes through, and where it was last told to be.
struct TLectureVueFournisseur {
    platform::TVueFichier* Vue = nullptr;
    size_t Avancee = 0;
};
thread_local TLectureVueFournisseur t_lectureVue;
// The pages mapped ahead of a read that goes through a file.
constexpr size_t FenetreLectureFournisseur = size_t(8) << 20;
} // namespace

TFournisseurFluxLecture::TFournisseurFluxLecture() : TObjetInterfacable(true) {}

TFournisseurFluxLecture::~TFournisseurFluxLecture() = default;

void TFournisseurFluxLecture::Preparer(IFichierNetBase* AFichier) {
    std::unique_ptr<TFichierReseau> fichierReseau;
    // A base of a hundred megabytes is as many megabytes of fresh pages when copied, more than
    // the time of its read.
    FPretes.Liberer();
    if (Projeter(AFichier, FPretes)) {
        fichierReseau = std::make_unique<TFichierReseau>(
            std::make_unique<TPointerStream>(FPretes.Adresse, FPretes.Taille), nullptr, true);
        if (FPretes.Adresse && FPretes.Vue.Adresse() == FPretes.Adresse) t_lectureVue = {&FPretes.Vue, 0};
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
    if (t_lectureVue.Vue == &FPretes.Vue) t_lectureVue = {};
    if (!FCopie) return;
    AFichier->SetFichierReseau(FFichierReseauFichier);
    FFichierReseauFichier = nullptr;
    FCopie.reset();
    FPretes.Liberer();
}

void LectureAvancee(const void* AAdresse) {
    platform::TVueFichier* vue = t_lectureVue.Vue;
    if (!vue) return;
    const auto* debut = static_cast<const uint8_t*>(vue->Adresse());
    const auto* adresse = static_cast<const uint8_t*>(AAdresse);
    if (adresse < debut || adresse > debut + vue->Taille()) return;
    // A few MiB at a time: each step costs two system calls, and the read comes back often.
    const size_t position = size_t(adresse - debut);
    if (position < t_lectureVue.Avancee + (size_t(4) << 20)) return;
    vue->Avancer(position);
    t_lectureVue.Avancee = position;
}

bool TFournisseurFluxLectureFichiersVerrouilles::Projeter(IFichierNetBase* AFichier, TOctetsPretes& AOctets) {
    TFichierReseau* fichier = AFichier->GetFichierReseau();
    auto* disque = fichier ? dynamic_cast<THandleStream*>(fichier->Stream()) : nullptr;
    // A window at a time, let go behind the read (LectureAvancee): mapped whole, the file's
    // pages added their size to the read's peak, on top of the rows it makes.
    if (!disque || !AOctets.Vue.Ouvrir(disque->Handle(), FenetreLectureFournisseur)) return false;
    AOctets.Adresse = AOctets.Vue.Adresse();
    AOctets.Taille = int64_t(AOctets.Vue.Taille());
    return true;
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

bool TFournisseurFluxLectureFluxAgglomere::Projeter(IFichierNetBase*, TOctetsPretes& AOctets) {
    // Only the formatter's own stream, outside any section: a section's buffer is the
    // formatter's and changes with its next read.
    if (FFormateur->Niveau() != 0) return false;
    return PreterContenuTaille(FFormateur->GetStream(), AOctets);
}

bool PreterContenuTaille(TStream* AFlux, TOctetsPretes& AOctets) {
    TStream* flux = AFlux;
    if (!flux) return false;
    auto* memoire = dynamic_cast<TCustomMemoryStream*>(flux);
    auto* pretable = dynamic_cast<IFluxPretable*>(flux);
    // The exact memory classes only: a derived one may give its bytes a meaning of its own.
    if (memoire && typeid(*flux) != typeid(TMemoryStream) && typeid(*flux) != typeid(TPointerStream)) memoire = nullptr;
    if (!memoire && !pretable) return false;
    const int64_t debut = flux->Position();
    int32_t n = 0;
    // Anything unusual (short prefix, empty or overlong content) is left to the copy, which
    // reports it as it always did.
    if (flux->Read(&n, 4) != 4 || n <= 0 || n > flux->Size() - flux->Position()) {
        flux->SetPosition(debut);
        return false;
    }
    const int64_t position = flux->Position();
    const void* octets = nullptr;
    std::shared_ptr<void> garde;
    if (memoire)
        octets = static_cast<const uint8_t*>(memoire->Memory()) + position;
    else
        octets = pretable->PreterOctets(position, n, garde);
    if (!octets) {
        flux->SetPosition(debut);
        return false;
    }
    flux->SetPosition(position + n);
    AOctets.Adresse = octets;
    AOctets.Taille = n;
    AOctets.Garde = std::move(garde);
    return true;
}

void TFournisseurFluxLectureFluxAgglomere::Remplir(IFichierNetBase*, TMemoryStream* AFlux) {
    FFormateur->ReadStream(AFlux);
}
