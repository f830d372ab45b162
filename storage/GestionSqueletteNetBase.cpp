#include "storage/GestionSqueletteNetBase.h"

#include "data/persistence/FichierNetBase.h"
#include "data/persistence/FichierReseau.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/text/ChainesRessources.h"
#include "storage/NetDatabaseFormatter.h"
#include "storage/UtilitairesSqueletteNetFichier.h"

#include <system_error>
#include <thread>

TLX_CLASS_IMPL(TGestionSqueletteNetBase)
TLX_CLASS_IMPL(TModeCommitApplicationServeurTlx)

TLX_RESOURCESTRING(GestionSqueletteNetBase, RS_ArchiveDu, u"_ArchDu")
TLX_RESOURCESTRING(GestionSqueletteNetBase, RS_SauvegardeDu, u"_SauvDu")

namespace {

// A read formatter of the base file's variant over the open file; nil when the variant is
// unknown or the file closed.
std::unique_ptr<TNetFormatter> FormateurSquelette(TNetBase* ANetBase) {
    IFichierNetBase* fichier = ANetBase ? ANetBase->Fichier() : nullptr;
    auto* formatter = fichier ? Supports<IFichierNetBaseFormatter>(fichier).get() : nullptr;
    IListeNetFormatterClass* classes = ANetBase ? ANetBase->ListeNetFormatterClass() : nullptr;
    if (!formatter || !classes || !fichier->GetFichierReseau()) return nullptr;
    TClasseNetFormatter classe = classes->ChoisirClassePourFichier(formatter);
    return classe ? TNetFormatter::CreerSurFichier(classe, formatter) : nullptr;
}

} // namespace

// The skeleton of an image, built on a thread of its own by a formatter that reads the image's
// bytes alone: the formatter, its stream, the slicer and the skeleton are the thread's until it
// is joined (reference counts are not atomic: the slicer is a copy of the holder's own).
struct TGestionSqueletteNetBase::TSqueletteImage {
    const void* Octets = nullptr;
    int64_t Taille = 0;
    ComPtr<IDecoupeurDonneesBrutes> Decoupeur;
    std::unique_ptr<TPointerStream> Flux;
    std::unique_ptr<TNetFormatter> Formateur;
    std::unique_ptr<TSqueletteNetFichier> Squelette; // set by the thread when it succeeds
    std::thread Fil;

    ~TSqueletteImage() { Attendre(); }
    void Attendre() {
        if (Fil.joinable()) Fil.join();
    }
};

TGestionSqueletteNetBase::TGestionSqueletteNetBase(TNetBase* ANetBase, IDecoupeurDonneesBrutes* ADecoupeur)
    : TObjetInterfacable(true), FNetBase(ANetBase), FDecoupeurDonneesBrutes(ADecoupeur) {}

TGestionSqueletteNetBase::~TGestionSqueletteNetBase() = default;

void TGestionSqueletteNetBase::PreparerSqueletteImage(const void* AOctets, int64_t ATaille) {
    FSqueletteImage.reset();
    IListeNetFormatterClass* classes = FNetBase ? FNetBase->ListeNetFormatterClass() : nullptr;
    TClasseNetFormatter classe = classes ? classes->GetClasseCourante() : nullptr;
    // Only the standard slicer is known to be copied with its whole state, its block size.
    auto* standard = dynamic_cast<TDecoupeurDonneesBrutesStandard*>(FDecoupeurDonneesBrutes.get());
    if (!AOctets || ATaille <= 0 || !classe || (FDecoupeurDonneesBrutes && !standard)) return;
    auto image = std::make_unique<TSqueletteImage>();
    if (standard)
        image->Decoupeur =
            ComPtr<IDecoupeurDonneesBrutes>(new TDecoupeurDonneesBrutesStandard(standard->TailleBloc()));
    image->Octets = AOctets;
    image->Taille = ATaille;
    image->Flux = std::make_unique<TPointerStream>(AOctets, ATaille);
    // Made here rather than on the thread: the class's construction may reach the registries.
    TBinaryFormatter source(classe->GetEncodageParDefaut(), true, image->Flux.get(), false);
    image->Formateur = TNetFormatter::CreerSurFormatter(classe, &source);
    auto* formateur = dynamic_cast<TNetDatabaseFormatter*>(image->Formateur.get());
    if (!formateur) return;
    TSqueletteImage* p = image.get();
    IDecoupeurDonneesBrutes* decoupeur = image->Decoupeur.get();
    try {
        p->Fil = std::thread([p, formateur, decoupeur] {
            try {
                p->Squelette = ConstruireSquelette(formateur, decoupeur);
            } catch (...) {
                // An image that does not walk is not adopted; its file's own walk decides.
            }
        });
    } catch (const std::system_error&) {
        return; // no thread: the skeleton is built from the file as before
    }
    FSqueletteImage = std::move(image);
}

bool TGestionSqueletteNetBase::AdopterSqueletteImage(const void* AOctets, int64_t ATaille) {
    const std::unique_ptr<TSqueletteImage> image = std::move(FSqueletteImage);
    if (!image || !AOctets || image->Octets != AOctets || image->Taille != ATaille) return false;
    image->Attendre();
    if (!image->Squelette) return false;
    FSquelette = std::move(image->Squelette);
    return true;
}

void TGestionSqueletteNetBase::AbandonnerSqueletteImage() {
    FSqueletteImage.reset();
}

void TGestionSqueletteNetBase::ActualiserSquelette() {
    FSqueletteImage.reset();
    FSquelette.reset();
    std::unique_ptr<TNetFormatter> formateur = FormateurSquelette(FNetBase);
    if (auto* monoFichier = dynamic_cast<TNetDatabaseFormatter*>(formateur.get()))
        FSquelette = ConstruireSquelette(monoFichier, FDecoupeurDonneesBrutes.get());
}

void TGestionSqueletteNetBase::FabriquerFluxBase(const TBytes& AEmpreintes, const std::vector<String>& AExclus,
                                                 TBytes& AFlux, bool& AComplet) {
    auto sortie = std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), true, new TMemoryStream, true);
    AComplet = !FSquelette || AEmpreintes.empty();
    if (!AComplet) {
        try {
            TBinaryFormatter lecture(TEncoding::UTF8(), true,
                                     new TPointerStream(AEmpreintes.data(), int64_t(AEmpreintes.size())), true);
            int32_t taille = 0;
            std::vector<TypeEmpreinteElementSquelette> entrees;
            TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(&lecture, taille, entrees);
            std::unique_ptr<TNetFormatter> formateur = FormateurSquelette(FNetBase);
            auto* source = dynamic_cast<TNetDatabaseFormatter*>(formateur.get());
            if (!source || entrees.empty() || uint32_t(taille) != FSquelette->TailleEmpreinte()) {
                AComplet = true;
            } else {
                TBinaryFormatter tete(TEncoding::UTF8(), true, new TMemoryStream, true);
                EcrireCopiePartielle(source, *FSquelette, &tete, AExclus,
                                     TypeGenresElementSquelette{GES_EnteteNetFichier, GES_EnteteNetBase});
                auto* fluxTete = static_cast<TMemoryStream*>(tete.GetStream());
                auto* p = static_cast<const uint8_t*>(fluxTete->Memory());
                const TBytes octetsTete(p, p + fluxTete->Size());
                AComplet = !TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(
                    sortie.get(), source->GetStream(), octetsTete, AExclus, entrees, *FSquelette);
            }
        } catch (const Exception&) {
            AComplet = true;
        }
    }
    if (AComplet) {
        sortie = std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), true, new TMemoryStream, true);
        EcrireFluxBaseComplet(FNetBase, AExclus, sortie->GetStream());
    }
    auto* flux = static_cast<TMemoryStream*>(sortie->GetStream());
    auto* p = static_cast<const uint8_t*>(flux->Memory());
    AFlux.assign(p, p + flux->Size());
}

void EcrireFluxBaseComplet(TNetBase* ANetBase, const std::vector<String>& AExclus, TStream* ASortie) {
    TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, ASortie, false);
    try {
        formateur.WriteString(ANetBase->NomFichier());
        if (AExclus.empty()) {
            ANetBase->EcrireDansFormatterTaille(&formateur, false);
            return;
        }
        std::unique_ptr<TNetFormatter> lecture = FormateurSquelette(ANetBase);
        auto* source = dynamic_cast<TNetDatabaseFormatter*>(lecture.get());
        if (!source) return;
        const std::unique_ptr<TSqueletteNetFichier> squelette = ConstruireSquelette(source, nullptr);
        TBinaryFormatter copie(TEncoding::UTF8(), true, new TMemoryStream, true);
        EcrireCopiePartielle(source, *squelette, &copie, AExclus);
        copie.GetStream()->SetPosition(0);
        formateur.WriteStream(copie.GetStream());
    } catch (const Exception&) {
    }
}

String TGestionExploitationArchiveFichier::NomCopie(TypeGenreBaseDemandee AGenre, const String& ANomBase,
                                                    TDateTime ADate, const String& AExtension) {
    if ((AGenre != GBD_BaseArchive && AGenre != GBD_BaseSauvegarde) || ANomBase.empty()) return String();
    int annee, mois, jour, heure, minute, seconde, milli;
    DecodeDateTime(ADate, annee, mois, jour, heure, minute, seconde, milli);
    const String marque = AGenre == GBD_BaseArchive ? String(RS_ArchiveDu) : String(RS_SauvegardeDu);
    return ANomBase + marque + Format(u"%.2d%.2d%.4dA%.2d%.2d", jour, mois, annee, heure, minute) + AExtension;
}
