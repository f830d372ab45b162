#include "storage/SqueletteNetFichier.h"

#include "data/persistence/CommandeModification.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetDonnee.h"
#include "data/persistence/Rapport.h"
#include "foundation/crypto/Empreintes.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Formatter.h"

#include <algorithm>
#include <cstring>

TLX_CLASS_IMPL(TDecoupeurDonneesBrutesStandard)

using namespace squelette_messages;

TDecoupeurDonneesBrutesStandard::TDecoupeurDonneesBrutesStandard(int64_t ATailleBloc)
    : TObjetInterfacable(true), FTailleBloc(std::max<int64_t>(ATailleBloc, 1)) {}

void TDecoupeurDonneesBrutesStandard::DecouperDonnees(TypeGenreElementSquelette, TStream* AFlux, int64_t ADebut,
                                                      int64_t ATaille, std::vector<TypeInfosDonneesBrute>& ABlocs) {
    ABlocs.clear();
    if (ATaille <= 0) return;
    const int64_t position = AFlux->Position();
    TBytes tampon(size_t(std::min(FTailleBloc, ATaille)));
    const int64_t nombre = ATaille / FTailleBloc + (ATaille % FTailleBloc ? 1 : 0);
    ABlocs.reserve(size_t(nombre));
    try {
        AFlux->SetPosition(ADebut);
        for (int64_t i = 0; i < nombre; ++i) {
            TypeInfosDonneesBrute bloc;
            bloc.Ordre = int32_t(i);
            bloc.Debut = i * FTailleBloc;
            bloc.Taille = std::min(FTailleBloc, ATaille - bloc.Debut);
            AFlux->ReadBuffer(tampon.data(), int32_t(bloc.Taille));
            TypeEmpreinteSha256 empreinte;
            Sha256DeTampon(tampon.data(), size_t(bloc.Taille), empreinte);
            bloc.Empreinte.assign(empreinte.begin(), empreinte.end());
            ABlocs.push_back(std::move(bloc));
        }
    } catch (...) {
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
