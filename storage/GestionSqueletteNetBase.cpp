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

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <string>
#include <thread>
#include <unistd.h>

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

// The base file read on the skeleton's thread: its own descriptor (read at explicit offsets, so
// that the base's own descriptor and position are untouched), the small reads of
// the sections' headers served from a buffer. Not a handle stream: the slicer would map the
// large sections, and the process would hold their pages while they are hashed. A stop asked
// of the walk ends its reads.
class TFluxFichierSquelette : public TStream {
public:
    TFluxFichierSquelette(int ADescripteur, int64_t ATaille, const std::atomic<bool>& AArret)
        : FDescripteur(ADescripteur), FTaille(ATaille), FArret(AArret) {}
    ~TFluxFichierSquelette() override { Fermer(); }
    TFluxFichierSquelette(const TFluxFichierSquelette&) = delete;
    TFluxFichierSquelette& operator=(const TFluxFichierSquelette&) = delete;

    int32_t Read(void* ABuffer, int32_t ACount) override {
        if (ACount <= 0 || FArret.load(std::memory_order_relaxed)) return 0;
        auto* sortie = static_cast<uint8_t*>(ABuffer);
        int32_t fait = 0;
        while (fait < ACount && FPosition < FTaille) {
            if (FPosition >= FDebutTampon && FPosition < FDebutTampon + FRempli) {
                const int64_t n = std::min<int64_t>(ACount - fait, FDebutTampon + FRempli - FPosition);
                std::memcpy(sortie + fait, FTampon.get() + (FPosition - FDebutTampon), size_t(n));
                fait += int32_t(n);
                FPosition += n;
                continue;
            }
            const int64_t reste = std::min<int64_t>(ACount - fait, FTaille - FPosition);
            if (reste >= kTailleTampon) {
                // A large read goes straight to the caller's memory.
                const int64_t n = LireA(sortie + fait, reste, FPosition);
                if (n <= 0) break;
                fait += int32_t(n);
                FPosition += n;
                continue;
            }
            if (!FTampon) FTampon = std::make_unique<uint8_t[]>(kTailleTampon);
            FDebutTampon = FPosition;
            FRempli = std::max<int64_t>(0, LireA(FTampon.get(), std::min<int64_t>(kTailleTampon, FTaille - FPosition),
                                                 FPosition));
            if (FRempli == 0) break;
        }
        return fait;
    }
    int32_t Write(const void*, int32_t) override { return 0; }
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override {
        const int64_t base = AOrigin == soBeginning ? 0 : AOrigin == soCurrent ? FPosition : FTaille;
        FPosition = std::max<int64_t>(0, base + AOffset);
        return FPosition;
    }
    int64_t Size() override { return FTaille; }
    // The file let go; reads give nothing after.
    void Fermer() {
        if (FDescripteur >= 0) ::close(FDescripteur);
        FDescripteur = -1;
    }

private:
    static constexpr int64_t kTailleTampon = 65536;

    int64_t LireA(uint8_t* ABuffer, int64_t ACount, int64_t APosition) {
        int64_t fait = 0;
        while (fait < ACount && FDescripteur >= 0 && !FArret.load(std::memory_order_relaxed)) {
            const ssize_t n = ::pread(FDescripteur, ABuffer + fait, size_t(ACount - fait), off_t(APosition + fait));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            fait += n;
        }
        return fait;
    }

    int FDescripteur;
    int64_t FTaille;
    const std::atomic<bool>& FArret;
    int64_t FPosition = 0;
    std::unique_ptr<uint8_t[]> FTampon;
    int64_t FDebutTampon = 0, FRempli = 0;
};

} // namespace

// The walk of the base file on a thread of its own: the formatter, its stream and the slicer
// (a copy of the holder's own: reference counts are not atomic) are the thread's until it is
// joined.
struct TGestionSqueletteNetBase::TSqueletteFichier {
    TIdentiteFichier Identite;
    std::atomic<bool> Arret{false};
    ComPtr<IDecoupeurDonneesBrutes> Decoupeur;
    std::unique_ptr<TFluxFichierSquelette> Flux;
    std::unique_ptr<TNetFormatter> Formateur;
    std::unique_ptr<TSqueletteNetFichier> Squelette; // set by the thread when it succeeds
    std::thread Fil;

    ~TSqueletteFichier() {
        Arret = true;
        Attendre();
    }
    void Attendre() {
        if (Fil.joinable()) Fil.join();
    }
};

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

int TGestionSqueletteNetBase::DescripteurFichier(TIdentiteFichier& AIdentite) const {
    AIdentite = {};
    IFichierNetBase* fichier = FNetBase ? FNetBase->Fichier() : nullptr;
    TFichierReseau* reseau = fichier ? fichier->GetFichierReseau() : nullptr;
    auto* flux = reseau ? dynamic_cast<THandleStream*>(reseau->Stream()) : nullptr;
    struct stat etat {};
    if (!flux || flux->Handle() < 0 || ::fstat(flux->Handle(), &etat) != 0 || !S_ISREG(etat.st_mode)) return -1;
    AIdentite.Peripherique = uint64_t(etat.st_dev);
    AIdentite.Noeud = uint64_t(etat.st_ino);
    AIdentite.Taille = int64_t(etat.st_size);
    AIdentite.Modification = int64_t(etat.st_mtim.tv_sec) * 1000000000 + etat.st_mtim.tv_nsec;
    AIdentite.Changement = int64_t(etat.st_ctim.tv_sec) * 1000000000 + etat.st_ctim.tv_nsec;
    return flux->Handle();
}

bool TGestionSqueletteNetBase::LancerSqueletteFichier(int ADescripteur, const TIdentiteFichier& AIdentite) {
    IFichierNetBase* fichier = FNetBase->Fichier();
    auto* formatter = Supports<IFichierNetBaseFormatter>(fichier).get();
    IListeNetFormatterClass* classes = FNetBase->ListeNetFormatterClass();
    // Only the standard slicer is known to be copied with its whole state, its block size.
    auto* standard = dynamic_cast<TDecoupeurDonneesBrutesStandard*>(FDecoupeurDonneesBrutes.get());
    if (!formatter || !classes || (FDecoupeurDonneesBrutes && !standard)) return false;
    // A file of the current layout only: its formatter needs nothing but its bytes.
    TClasseNetFormatter classe = classes->ChoisirClassePourFichier(formatter);
    if (!classe || classe != classes->GetClasseCourante()) return false;
    // A description of its own, not a duplicate: a duplicate would share the base's locks, which
    // would then outlive the base's own close for as long as the walk keeps it open.
    const std::string lien = "/proc/self/fd/" + std::to_string(ADescripteur);
    const int copie = ::open(lien.c_str(), O_RDONLY | O_CLOEXEC);
    if (copie < 0) return false;
    struct stat etat {};
    if (::fstat(copie, &etat) != 0 || uint64_t(etat.st_dev) != AIdentite.Peripherique ||
        uint64_t(etat.st_ino) != AIdentite.Noeud) {
        ::close(copie);
        return false;
    }
    auto parcours = std::make_unique<TSqueletteFichier>();
    parcours->Identite = AIdentite;
    parcours->Flux = std::make_unique<TFluxFichierSquelette>(copie, AIdentite.Taille, parcours->Arret);
    if (standard)
        parcours->Decoupeur = ComPtr<IDecoupeurDonneesBrutes>(new TDecoupeurDonneesBrutesStandard(standard->TailleBloc()));
    // Made here rather than on the thread: the class's construction may reach the registries.
    TBinaryFormatter source(classe->GetEncodageParDefaut(), true, parcours->Flux.get(), false);
    parcours->Formateur = TNetFormatter::CreerSurFormatter(classe, &source);
    auto* formateur = dynamic_cast<TNetDatabaseFormatter*>(parcours->Formateur.get());
    if (!formateur) return false;
    TSqueletteFichier* p = parcours.get();
    IDecoupeurDonneesBrutes* decoupeur = parcours->Decoupeur.get();
    try {
        p->Fil = std::thread([p, formateur, decoupeur] {
            try {
                p->Squelette = ConstruireSquelette(formateur, decoupeur);
            } catch (...) {
                // Stopped, or a file that does not walk: whoever needs the skeleton walks it.
            }
            // The file let go at once: one replaced later (a save) is then given back when the
            // base lets it go, not when the skeleton is next read or the base closed.
            p->Flux->Fermer();
        });
    } catch (const std::system_error&) {
        return false;
    }
    FSqueletteFichier = std::move(parcours);
    return true;
}

void TGestionSqueletteNetBase::TerminerSqueletteFichier() {
    if (!FSqueletteFichier) return;
    const std::unique_ptr<TSqueletteFichier> parcours = std::move(FSqueletteFichier);
    parcours->Attendre();
    TIdentiteFichier maintenant;
    if (parcours->Squelette && DescripteurFichier(maintenant) >= 0 && maintenant == parcours->Identite) {
        FSquelette = std::move(parcours->Squelette);
        FIdentiteSquelette = maintenant;
        return;
    }
    ConstruireSqueletteIci();
}

void TGestionSqueletteNetBase::ConstruireSqueletteIci() {
    FSquelette.reset();
    FIdentiteSquelette = {};
    TIdentiteFichier identite;
    const bool surDisque = DescripteurFichier(identite) >= 0;
    std::unique_ptr<TNetFormatter> formateur = FormateurSquelette(FNetBase);
    if (auto* monoFichier = dynamic_cast<TNetDatabaseFormatter*>(formateur.get())) {
        FSquelette = ConstruireSquelette(monoFichier, FDecoupeurDonneesBrutes.get());
        if (surDisque) FIdentiteSquelette = identite;
    }
}

const TSqueletteNetFichier* TGestionSqueletteNetBase::Squelette() {
    TerminerSqueletteFichier();
    return FSquelette.get();
}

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
    FSqueletteFichier.reset();
    FSquelette = std::move(image->Squelette);
    FIdentiteSquelette = {};
    return true;
}

void TGestionSqueletteNetBase::AbandonnerSqueletteImage() {
    FSqueletteImage.reset();
}

bool TGestionSqueletteNetBase::SqueletteParcouruSurFil() const {
    TIdentiteFichier identite;
    return DescripteurFichier(identite) >= 0 &&
           (!FDecoupeurDonneesBrutes || dynamic_cast<TDecoupeurDonneesBrutesStandard*>(FDecoupeurDonneesBrutes.get()));
}

void TGestionSqueletteNetBase::ActualiserSquelette() {
    FSqueletteImage.reset();
    TIdentiteFichier identite;
    const int descripteur = DescripteurFichier(identite);
    if (descripteur >= 0) {
        // The file as it stands is walked already, or being walked.
        if (FSqueletteFichier && FSqueletteFichier->Identite == identite) return;
        if (!FSqueletteFichier && FSquelette && FIdentiteSquelette == identite) return;
    }
    FSqueletteFichier.reset();
    FSquelette.reset();
    FIdentiteSquelette = {};
    if (descripteur >= 0 && LancerSqueletteFichier(descripteur, identite)) return;
    ConstruireSqueletteIci();
}

void TGestionSqueletteNetBase::FabriquerFluxBase(const TBytes& AEmpreintes, const std::vector<String>& AExclus,
                                                 TBytes& AFlux, bool& AComplet) {
    TerminerSqueletteFichier();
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
