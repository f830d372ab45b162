#include "storage/SqueletteNetFichier.h"

#include "data/persistence/CommandeModification.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetDonnee.h"
#include "data/persistence/Rapport.h"
#include "foundation/crypto/Empreintes.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Formatter.h"
#include "platform/Memoire.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <system_error>
#include <thread>
#include <typeinfo>
#include <vector>

TLX_CLASS_IMPL(TDecoupeurDonneesBrutesStandard)

using namespace squelette_messages;

TDecoupeurDonneesBrutesStandard::TDecoupeurDonneesBrutesStandard(int64_t ATailleBloc)
    : TObjetInterfacable(true), FTailleBloc(std::max<int64_t>(ATailleBloc, 1)) {}

namespace {

// The blocks of a section are read a run at a time into one buffer, whose blocks are hashed on
// up to this many threads (this one included): a base of a hundred megabytes is some three
// thousand blocks, hashed at start-up before the server answers.
constexpr int kFilsEmpreintesSquelette = 4;
constexpr int64_t kOctetsParLotSquelette = int64_t(1) << 20;
// From this size on a section of a file is hashed where the file is mapped, not copied.
constexpr int64_t kTailleSectionProjetee = int64_t(4) << 20;
// Fewer blocks than this in a run are hashed here alone.
constexpr size_t kBlocsMinParFilSquelette = 8;

void HacherBlocsSquelette(const uint8_t* AOctets, int64_t ADebutLot, TypeInfosDonneesBrute* ABlocs, size_t ANombre) {
    for (size_t i = 0; i < ANombre; ++i) {
        TypeInfosDonneesBrute& bloc = ABlocs[i];
        TypeEmpreinteSha256 empreinte;
        Sha256DeTampon(AOctets + (bloc.Debut - ADebutLot), size_t(bloc.Taille), empreinte);
        bloc.Empreinte.assign(empreinte.begin(), empreinte.end());
    }
}

// The blocks split into contiguous shares, the first share hashed here; a thread that cannot
// be started leaves its share to this one. The first failure is raised once all are done.
void HacherLotSquelette(const uint8_t* AOctets, int64_t ADebutLot, TypeInfosDonneesBrute* ABlocs, size_t ANombre) {
    const size_t fils = std::clamp<size_t>(ANombre / kBlocsMinParFilSquelette, 1, kFilsEmpreintesSquelette);
    if (fils == 1) {
        HacherBlocsSquelette(AOctets, ADebutLot, ABlocs, ANombre);
        return;
    }
    const size_t part = (ANombre + fils - 1) / fils;
    std::vector<std::thread> threads;
    std::vector<std::exception_ptr> echecs(fils);
    size_t nonLances = 0; // the shares after the first that run here
    for (size_t f = 1; f < fils; ++f) {
        const size_t debut = f * part;
        const size_t n = std::min(part, ANombre - std::min(ANombre, debut));
        if (n == 0) break;
        try {
            threads.emplace_back([=, &echecs] {
                try {
                    HacherBlocsSquelette(AOctets, ADebutLot, ABlocs + debut, n);
                } catch (...) {
                    echecs[f] = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            nonLances = f;
            break;
        }
    }
    try {
        HacherBlocsSquelette(AOctets, ADebutLot, ABlocs, std::min(part, ANombre));
        if (nonLances) {
            const size_t debut = nonLances * part;
            HacherBlocsSquelette(AOctets, ADebutLot, ABlocs + debut, ANombre - debut);
        }
    } catch (...) {
        echecs[0] = std::current_exception();
    }
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& e : echecs)
        if (e) std::rethrow_exception(e);
}

// The section's bytes where they can be hashed without a copy: a memory stream's buffer (its
// exact classes only), or a large section of a file under a handle stream, mapped for the while;
// nil when they must be read.
const uint8_t* OctetsSectionEnPlace(TStream* AFlux, int64_t ADebut, int64_t ATaille, platform::TVueFichier& AVue) {
    if (ADebut < 0) return nullptr;
    if (typeid(*AFlux) == typeid(TMemoryStream) || typeid(*AFlux) == typeid(TPointerStream)) {
        auto* memoire = static_cast<TCustomMemoryStream*>(AFlux);
        if (ATaille > memoire->Size() - ADebut) return nullptr;
        return static_cast<const uint8_t*>(memoire->Memory()) + ADebut;
    }
    auto* fichier = dynamic_cast<THandleStream*>(AFlux);
    if (!fichier || ATaille < kTailleSectionProjetee || !AVue.Ouvrir(fichier->Handle())) return nullptr;
    if (uint64_t(ADebut) > AVue.Taille() || uint64_t(ATaille) > AVue.Taille() - uint64_t(ADebut)) return nullptr;
    return static_cast<const uint8_t*>(AVue.Adresse()) + ADebut;
}

} // namespace

void TDecoupeurDonneesBrutesStandard::DecouperDonnees(TypeGenreElementSquelette, TStream* AFlux, int64_t ADebut,
                                                      int64_t ATaille, std::vector<TypeInfosDonneesBrute>& ABlocs) {
    ABlocs.clear();
    if (ATaille <= 0) return;
    const int64_t position = AFlux->Position();
    const int64_t nombre = ATaille / FTailleBloc + (ATaille % FTailleBloc ? 1 : 0);
    ABlocs.resize(size_t(nombre));
    for (int64_t i = 0; i < nombre; ++i) {
        TypeInfosDonneesBrute& bloc = ABlocs[size_t(i)];
        bloc.Ordre = int32_t(i);
        bloc.Debut = i * FTailleBloc;
        bloc.Taille = std::min(FTailleBloc, ATaille - bloc.Debut);
    }
    platform::TVueFichier vue;
    if (const uint8_t* octets = OctetsSectionEnPlace(AFlux, ADebut, ATaille, vue)) {
        try {
            HacherLotSquelette(octets, 0, ABlocs.data(), ABlocs.size());
        } catch (...) {
            ABlocs.clear();
            throw;
        }
        return; // the stream was not moved
    }
    // Whole blocks per run: a block is never cut between two reads.
    const int64_t blocsParLot = std::max<int64_t>(1, kOctetsParLotSquelette / FTailleBloc);
    TBytes tampon(size_t(std::min(blocsParLot * FTailleBloc, ATaille)));
    try {
        AFlux->SetPosition(ADebut);
        for (int64_t premier = 0; premier < nombre; premier += blocsParLot) {
            const int64_t n = std::min(blocsParLot, nombre - premier);
            const int64_t debutLot = premier * FTailleBloc;
            const int64_t tailleLot = std::min(n * FTailleBloc, ATaille - debutLot);
            AFlux->ReadBuffer(tampon.data(), int32_t(tailleLot));
            HacherLotSquelette(tampon.data(), debutLot, ABlocs.data() + premier, size_t(n));
        }
    } catch (...) {
        ABlocs.clear();
        AFlux->SetPosition(position);
        throw;
    }
    AFlux->SetPosition(position);
}

TElementSquelette::TElementSquelette(const String& ANom, IDecoupeurDonneesBrutes* ADecoupeur, TStream* AFlux,
                                     int64_t ATaille, int64_t ADebut, TypeGenreElementSquelette AGenre)
    : FDebut(ADebut), FTaille(ATaille), FNom(ANom), FGenre(AGenre) {
    if (ADecoupeur && AFlux) ADecoupeur->DecouperDonnees(AGenre, AFlux, ADebut, ATaille, FInfosDonneesBrute);
}

int32_t TSqueletteNetFichier::GetNombreElements(TypeGenresElementSquelette AGenres) const {
    if (AGenres.Empty()) return int32_t(FElementsSquelette.size());
    return int32_t(std::count_if(FElementsSquelette.begin(), FElementsSquelette.end(),
                                 [&](const auto& AElement) { return AGenres.Contains(AElement->FGenre); }));
}

TConstructeurSquelette::TConstructeurSquelette(TSqueletteNetFichier* ASquelette, IDecoupeurDonneesBrutes* ADecoupeur)
    : FSquelette(ASquelette), FDecoupeurDonneesBrutes(ADecoupeur) {
    if (ADecoupeur) FSquelette->FTailleEmpreinte = uint32_t(ADecoupeur->TailleEmpreinte());
}

void TConstructeurSquelette::GererEnteteFichier(const TypeEnteteNetFichier& AEnteteFichier, bool AGestionEnteteNetBase,
                                                const TypeEnteteNetBase& AEnteteNetBase) {
    FSquelette->FEnteteNetFichier = AEnteteFichier;
    FSquelette->FGestionEnteteNetBase = AGestionEnteteNetBase;
    FSquelette->FEnteteNetBase = AEnteteNetBase;
}

void TConstructeurSquelette::GererParametresBase(IFormatter* AFormateur, int64_t ASize, int64_t AHeaderSize,
                                                 int64_t AStart) {
    TStream* flux = AFormateur->GetStream();
    FSquelette->AjouterElement(std::make_unique<TElementSquelette>(SParametres, FDecoupeurDonneesBrutes.get(), flux,
                                                                   AHeaderSize + ASize, AStart, GES_ParametresBase));
    flux->SetPosition(flux->Position() + ASize);
}

void TConstructeurSquelette::GererNetDonnee(IFormatter* AFormateur, const String& ANom, int64_t ADataSize,
                                            int64_t AHeaderSize, int64_t AHeaderPosition) {
    TStream* flux = AFormateur->GetStream();
    const int64_t fin = AHeaderPosition + AHeaderSize + ADataSize;
    FSquelette->AjouterElement(std::make_unique<TElementSquelette>(ANom, FDecoupeurDonneesBrutes.get(), flux,
                                                                   fin - FPositionSignature, FPositionSignature,
                                                                   GES_NetDonnee));
    flux->SetPosition(flux->Position() + ADataSize);
}

void TConstructeurSquelette::GererCommande(IFormatter* AFormateur, int64_t ACommandSize, int64_t AHeaderSize,
                                           int64_t AHeaderPosition) {
    TStream* flux = AFormateur->GetStream();
    const int64_t fin = AHeaderPosition + AHeaderSize + ACommandSize;
    if (!FElementCommandes) {
        auto element = std::make_unique<TElementSquelette>(SCommandes, nullptr, nullptr, fin - FPositionSignature,
                                                           FPositionSignature, GES_Commandes);
        FElementCommandes = element.get();
        FSquelette->AjouterElement(std::move(element));
    } else {
        FElementCommandes->FTaille = fin - FElementCommandes->FDebut;
    }
    flux->SetPosition(flux->Position() + ACommandSize);
}

// Walking a file ---------------------------------------------------------------------------------

std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(TNetDatabaseFormatter* AFormateur,
                                                          IDecoupeurDonneesBrutes* ADecoupeur) {
    auto squelette = std::make_unique<TSqueletteNetFichier>();
    TConstructeurSquelette constructeur(squelette.get(), ADecoupeur);
    TStream* flux = AFormateur->GetStream();
    const int64_t position = flux->Position();
    struct TRestaurationSquelette {
        TNetDatabaseFormatter* Formateur;
        TStream* Flux;
        int64_t Position;
        ~TRestaurationSquelette() {
            Formateur->SetConstructeurSquelette(nullptr);
            Flux->SetPosition(Position);
        }
    } restauration{AFormateur, flux, position};
    AFormateur->SetConstructeurSquelette(&constructeur);
    flux->SetPosition(0);
    ComPtr<IResultat> resultat;
    AFormateur->LireEnteteFichier(resultat);
    for (;;) {
        constructeur.SetPositionSignature(flux->Position());
        if (!AFormateur->DonneeSuivante()) break;
        TCustomNetDonnee* donnee = nullptr;
        AFormateur->LireNetDonnee(donnee, resultat);
    }
    for (;;) {
        constructeur.SetPositionSignature(flux->Position());
        if (!AFormateur->CommandeSuivante()) break;
        std::unique_ptr<TCommandeModification> commande;
        AFormateur->LireCommande(commande, resultat);
    }
    return squelette;
}

void EcrireCopiePartielle(TNetDatabaseFormatter* ASource, const TSqueletteNetFichier& ASquelette,
                          IFormatter* ADestination, const std::vector<String>& AExclus,
                          TypeGenresElementSquelette AGenres) {
    const bool tout = AGenres.Empty();
    auto exclu = [&](const TElementSquelette& AElement) {
        return AElement.FGenre == GES_NetDonnee && std::find(AExclus.begin(), AExclus.end(), AElement.FNom) != AExclus.end();
    };
    auto garde = [&](const TElementSquelette& AElement) {
        return (tout || AGenres.Contains(AElement.FGenre)) && !exclu(AElement);
    };
    auto ecrire = [&](const void* AOctets, int64_t ATaille, const String& ANom) {
        if (ADestination->WriteBuffer(AOctets, int32_t(ATaille)) != int32_t(ATaille))
            throw EExceptionEcritureFichier(NouvelleErreur(Format(SCopieIncomplete, ANom)).get());
    };
    if (tout || AGenres.Contains(GES_EnteteNetFichier))
        ecrire(&ASquelette.FEnteteNetFichier, sizeof ASquelette.FEnteteNetFichier, String());
    if ((tout || AGenres.Contains(GES_EnteteNetBase)) && ASquelette.FGestionEnteteNetBase) {
        // The count of the DATA sections the copy holds, so that the copy reads back.
        TypeEnteteNetBase entete = ASquelette.FEnteteNetBase;
        entete.NombreNetDonnees = 0;
        for (const auto& element : ASquelette.FElementsSquelette)
            if (element->FGenre == GES_NetDonnee && !exclu(*element)) ++entete.NombreNetDonnees;
        ecrire(&entete, sizeof entete, String());
    }
    TStream* flux = ASource->GetStream();
    const int64_t position = flux->Position();
    TBytes tampon;
    try {
        for (const auto& element : ASquelette.FElementsSquelette) {
            if (!garde(*element)) continue;
            if (element->FTaille < 0 || element->FDebut < 0 || element->FDebut + element->FTaille > flux->Size())
                throw EExceptionEcritureFichier(NouvelleErreur(Format(SCopieIncomplete, element->FNom)).get());
            tampon.resize(size_t(element->FTaille));
            flux->SetPosition(element->FDebut);
            if (flux->Read(tampon.data(), int32_t(tampon.size())) != int32_t(tampon.size()))
                throw EExceptionEcritureFichier(NouvelleErreur(Format(SCopieIncomplete, element->FNom)).get());
            ecrire(tampon.data(), element->FTaille, element->FNom);
        }
    } catch (...) {
        flux->SetPosition(position);
        throw;
    }
    flux->SetPosition(position);
}
