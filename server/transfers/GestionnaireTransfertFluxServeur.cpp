#include "server/transfers/GestionnaireTransfertFluxServeur.h"

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/xml/FonctionsDOM.h"
#include "host/InvocateurMultiple.h"
#include "transport/ClientsIP.h"
#include "transport/CompressionZlib.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/FluxZlib.h"
#include "transport/Serveur.h"

#include <algorithm>
#include <climits>

TLX_CLASS_IMPL(TGestionnaireTransfertFluxServeur)

namespace {

// The stream manager's word on the connection; one that keeps no access control serves no one.
void VerifierAccesFlux(IGestionFlux* AGestion, int32_t AIdentClient, TInfosFlux* AInfos, TypeTraitementFlux ASens) {
    ComPtr<IControleAccesFlux> controle = Supports<IControleAccesFlux>(AGestion);
    if (!controle) throw EExceptionAccesTransfertFlux(u"Transfert de flux non autorisé");
    controle->VerifierAcces(AIdentClient, AInfos, ASens);
}

} // namespace

// The transfers ---------------------------------------------------------------------------------

class TGestionnaireTransfertFluxServeur::TTransfert {
public:
    TTransfert(TypeTraitementFlux ATraitement, int32_t AIdentClient, IGestionFlux* AGestion, TBudgetTransferts& ABudget,
               const TypeLimitesTransfertFlux& ALimites)
        : FTraitement(ATraitement), FIdentClient(AIdentClient), FFlux(&ABudget, ALimites.TailleMaxTransfertEnMemoire),
          FGestionFlux(AGestion), FDateCreation(Now()) {}
    virtual ~TTransfert() = default;
    TTransfert(const TTransfert&) = delete;
    TTransfert& operator=(const TTransfert&) = delete;

    virtual void Produire() {}
    virtual void Exploiter(TBudgetTransferts&, const TypeLimitesTransfertFlux&) {}

    TypeTraitementFlux FTraitement;
    int32_t FIdentClient;
    TFluxTransfert FFlux;
    std::unique_ptr<TInfosFlux> FInfosProductionFlux;
    std::unique_ptr<TInfosFlux> FInfosFluxProduit;
    ComPtr<IGestionFlux> FGestionFlux;
    bool FTransfertComplet = false;
    TDateTime FDateCreation;
};

class TGestionnaireTransfertFluxServeur::TEnvoi : public TTransfert {
public:
    // Produces the stream; a failure leaves what was written, unless the transfers' budget
    // was spent: a stream cut short for that is no stream, and the sending is refused.
    TEnvoi(int32_t AIdentClient, IGestionFlux* AGestion, std::unique_ptr<TInfosFlux> AInfos, TBudgetTransferts& ABudget,
           const TypeLimitesTransfertFlux& ALimites)
        : TTransfert(TF_Production, AIdentClient, AGestion, ABudget, ALimites) {
        FInfosProductionFlux = std::move(AInfos);
        try {
            Produire();
        } catch (const Exception&) {
            // The client gets what there is, possibly nothing.
        }
        if (FFlux.LimiteAtteinte()) ABudget.Refuser();
    }

    void Produire() override {
        TInfosFlux* infos = FInfosProductionFlux.get();
        if (infos->SansCompression) {
            FGestionFlux->ProduireFlux(infos, &FFlux, FInfosFluxProduit);
        } else {
            TZCompressionStream compression(&FFlux);
            FGestionFlux->ProduireFlux(infos, &compression, FInfosFluxProduit);
            compression.Terminer();
        }
        FGestionFlux->FinProduction(FIdentClient, infos);
    }
};

class TGestionnaireTransfertFluxServeur::TReception : public TTransfert {
public:
    TReception(int32_t AIdentClient, IGestionFlux* AGestion, std::unique_ptr<TInfosFlux> AInfos, int64_t ATaille,
               int64_t ATailleMaxDecompressee, TBudgetTransferts& ABudget, const TypeLimitesTransfertFlux& ALimites)
        : TTransfert(TF_Exploitation, AIdentClient, AGestion, ABudget, ALimites), FTaille(ATaille),
          FTailleMaxDecompressee(ATailleMaxDecompressee) {
        FInfosFluxProduit = std::move(AInfos);
    }

    // The stream whole as written: the writes left to the follower made (raises when one failed:
    // the stream lacks bytes, and is neither written to nor exploited).
    void Rattraper() {
        if (FSuivi && !FSuivi->AttendreEcrituresDeleguees())
            throw EWriteError(u"Ecriture du fichier temporaire de transfert impossible");
    }

    // The access is asked again and the stream inflated (within its kind's bound and the
    // transfers' budget) before the manager sees anything; the manager's own failures are
    // swallowed.
    void Exploiter(TBudgetTransferts& ABudget, const TypeLimitesTransfertFlux& ALimites) override {
        TInfosFlux* infos = FInfosFluxProduit.get();
        if (!infos) return;
        Rattraper();
        VerifierAccesFlux(FGestionFlux.get(), FIdentClient, infos, TF_Exploitation);
        FFlux.SetPosition(0);
        TFluxTransfert decompresse(&ABudget, ALimites.TailleMaxTransfertEnMemoire);
        TStream* flux = &FFlux;
        if (!infos->SansCompression) {
            TZDecompressionStream decompression(&FFlux, FTailleMaxDecompressee);
            std::vector<uint8_t> tampon(64 * 1024);
            while (const int32_t n = decompression.Read(tampon.data(), int32_t(tampon.size())))
                decompresse.WriteBuffer(tampon.data(), n);
            FFlux.Vider();
            decompresse.SetPosition(0);
            flux = &decompresse;
        }
        try {
            if (FSuivi)
                Supports<ISuiviReceptionFlux>(FGestionFlux)->ExploiterFluxSuivi(FIdentClient, infos, flux, FSuivi.get());
            else
                FGestionFlux->ExploiterFlux(FIdentClient, infos, flux);
            FSuivi.reset();
            FGestionFlux->FinExploitation(FIdentClient, infos);
        } catch (const Exception&) {
            // A manager that must react (disconnect the client...) does so before raising.
        }
    }

    int64_t FTaille; // announced: no piece writes beyond it
    int64_t FTailleMaxDecompressee;
    // What the manager follows of the pieces as they arrive (a raw stream's only).
    std::unique_ptr<TSuiviReception> FSuivi;
};

// The manager ------------------------------------------------------------------------------------

TGestionnaireTransfertFluxServeur::TGestionnaireTransfertFluxServeur(TGestionnaireInvocateursMultiples* AEvenements,
                                                                     const TypeLimitesTransfertFlux& ALimites)
    : TObjetInterfacable(true), FEvenements(AEvenements), FLimites(ALimites), FBudget(ALimites.TailleMaxTotaleTransferts) {
    if (FEvenements)
        FEvenements->Creer<TEvenementChangementClientsConnectes>().Ajouter(
            Methode<&TGestionnaireTransfertFluxServeur::SurChangementClientsConnectes>(this));
}

TGestionnaireTransfertFluxServeur::~TGestionnaireTransfertFluxServeur() {
    if (FEvenements)
        FEvenements->Creer<TEvenementChangementClientsConnectes>().Enlever(
            Methode<&TGestionnaireTransfertFluxServeur::SurChangementClientsConnectes>(this));
    FTransferts.clear();
    FGestionsFlux.clear();
}

void TGestionnaireTransfertFluxServeur::AjouterGestionFlux(IGestionFlux* AGestion) {
    if (AGestion) FGestionsFlux.push_back(AGestion);
}

void TGestionnaireTransfertFluxServeur::SurChangementClientsConnectes(TypeGenreChangementClientsConnectes AChangement,
                                                                      int32_t AIdentConnexion) {
    if (AChangement == GCCC_Finalisation) {
        // The listener stopped: every connection went with it.
        FTransferts.clear();
    } else if (AChangement == GCCC_Suppression) {
        AbandonnerTransfertsClient(AIdentConnexion);
        // The connections that came through it went without a word of their own.
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        TypeClientIP client;
        if (serveur)
            std::erase_if(FTransferts, [&](const auto& AEntree) {
                return !serveur->GetClientConnecte(AEntree.second->FIdentClient, client);
            });
    }
}

IGestionFlux* TGestionnaireTransfertFluxServeur::TrouverGestionFlux(TInfosFlux* AInfos, TypeTraitementFlux ASens) {
    for (const ComPtr<IGestionFlux>& gestion : FGestionsFlux)
        if (gestion->EstGestionnaire(AInfos, ASens)) return gestion.get();
    throw Exception(u"GestionFlux non trouvé");
}

void TGestionnaireTransfertFluxServeur::VerifierNombreTransferts(int32_t AIdentClient) {
    int32_t nombre = 0;
    for (const auto& [ident, transfert] : FTransferts)
        if (transfert->FIdentClient == AIdentClient) ++nombre;
    if (nombre >= FLimites.NbMaxTransfertsParConnexion)
        throw EExceptionLimiteTransfertFlux(Format(u"Trop de transferts de flux ouverts pour la connexion (%d au plus)",
                                                   FLimites.NbMaxTransfertsParConnexion));
}

TGestionnaireTransfertFluxServeur::TTransfert&
TGestionnaireTransfertFluxServeur::Transfert(int32_t AIdentClient, uint32_t AIdent, TypeTraitementFlux ASens) {
    auto it = FTransferts.find(AIdent);
    // Another connection's transfer is answered as if there were none.
    if (it == FTransferts.end() || it->second->FIdentClient != AIdentClient || it->second->FTraitement != ASens)
        throw EExceptionTransfertFluxInconnu(AIdent);
    return *it->second;
}

uint32_t TGestionnaireTransfertFluxServeur::Ajouter(std::unique_ptr<TTransfert> ATransfert) {
    const uint32_t ident = ++FDernierIdentTransfert;
    ATransfert->FFlux.SetPosition(0);
    FTransferts[ident] = std::move(ATransfert);
    return ident;
}

uint32_t TGestionnaireTransfertFluxServeur::DemanderInfosFlux(int32_t AIdentClient, std::unique_ptr<TInfosFlux> AInfos,
                                                              TInfosFlux*& AInfosProduit, int64_t& ATaille) {
    if (!AInfos) throw Exception(u"GestionFlux non trouvé");
    IGestionFlux* gestion = TrouverGestionFlux(AInfos.get(), TF_Production);
    VerifierNombreTransferts(AIdentClient);
    VerifierAccesFlux(gestion, AIdentClient, AInfos.get(), TF_Production);
    auto envoi = std::make_unique<TEnvoi>(AIdentClient, gestion, std::move(AInfos), FBudget, FLimites);
    ATaille = envoi->FFlux.Size();
    AInfosProduit = envoi->FInfosFluxProduit.get();
    return Ajouter(std::move(envoi));
}

int32_t TGestionnaireTransfertFluxServeur::LireFlux(int32_t AIdentClient, uint32_t AIdent, uint32_t APosition,
                                                    void* ABuffer, int32_t ACount) {
    TTransfert& transfert = Transfert(AIdentClient, AIdent, TF_Production);
    VerifierTailleMorceauFlux(ACount);
    transfert.FFlux.SetPosition(int64_t(APosition));
    // A piece travels in stored blocks: a compressed stream's bytes are deflated already, and a
    // raw stream is asked for by a client that spares the compression (deflating a MiB costs
    // more than enciphering it).
    MarquerDejaCompresse();
    return transfert.FFlux.Read(ABuffer, ACount);
}

uint32_t TGestionnaireTransfertFluxServeur::EnvoyerInfosFlux(int32_t AIdentClient, std::unique_ptr<TInfosFlux> AInfos,
                                                             int64_t ATaille) {
    if (!AInfos) throw Exception(u"GestionFlux non trouvé");
    IGestionFlux* gestion = TrouverGestionFlux(AInfos.get(), TF_Exploitation);
    int64_t tailleMax = FLimites.TailleMaxFluxRecu;
    int64_t tailleMaxDecompressee = FLimites.TailleMaxFluxDecompresse;
    if (ComPtr<ILimitesFlux> limites = Supports<ILimitesFlux>(gestion)) {
        int64_t tailleGenre = tailleMax, decompresseeGenre = tailleMaxDecompressee;
        limites->LimitesReception(AInfos.get(), tailleGenre, decompresseeGenre);
        tailleMax = std::min(tailleMax, tailleGenre);
        tailleMaxDecompressee = std::min(tailleMaxDecompressee, decompresseeGenre);
    }
    if (ATaille < 0 || ATaille > tailleMax)
        throw EExceptionLimiteTransfertFlux(
            Format(u"Taille de flux annoncée hors limites : %d octets (au plus %d)", ATaille, tailleMax));
    VerifierNombreTransferts(AIdentClient);
    VerifierAccesFlux(gestion, AIdentClient, AInfos.get(), TF_Exploitation);
    auto reception = std::make_unique<TReception>(AIdentClient, gestion, std::move(AInfos), ATaille,
                                                  tailleMaxDecompressee, FBudget, FLimites);
    TInfosFlux* infos = reception->FInfosFluxProduit.get();
    if (infos->SansCompression)
        if (ComPtr<ISuiviReceptionFlux> suivi = Supports<ISuiviReceptionFlux>(gestion))
            reception->FSuivi = suivi->SuivreReception(AIdentClient, infos, ATaille);
    return Ajouter(std::move(reception));
}

TGestionnaireTransfertFluxServeur::TReception&
TGestionnaireTransfertFluxServeur::EcrireReception(int32_t AIdentClient, uint32_t AIdent, uint32_t APosition,
                                                   const void* ABuffer, int32_t ACount) {
    auto& reception = static_cast<TReception&>(Transfert(AIdentClient, AIdent, TF_Exploitation));
    VerifierTailleMorceauFlux(ACount);
    if (int64_t(APosition) + ACount > reception.FTaille)
        throw EExceptionLimiteTransfertFlux(
            Format(u"Morceau hors du flux annoncé : %d octets à la position %d, pour %d octets annoncés", ACount,
                   APosition, reception.FTaille));
    reception.Rattraper();
    reception.FFlux.SetPosition(int64_t(APosition));
    reception.FFlux.WriteBuffer(ABuffer, ACount);
    return reception;
}

void TGestionnaireTransfertFluxServeur::EcrireFlux(int32_t AIdentClient, uint32_t AIdent, uint32_t APosition,
                                                   const void* ABuffer, int32_t ACount) {
    TReception& reception = EcrireReception(AIdentClient, AIdent, APosition, ABuffer, ACount);
    if (reception.FSuivi) reception.FSuivi->MorceauRecu(int64_t(APosition), ABuffer, ACount);
}

void TGestionnaireTransfertFluxServeur::EcrireFluxPris(int32_t AIdentClient, uint32_t AIdent,
                                                       uint32_t APosition, TBytes& AOctets) {
    auto& suivie = static_cast<TReception&>(Transfert(AIdentClient, AIdent, TF_Exploitation));
    VerifierTailleMorceauFlux(int32_t(std::min<size_t>(AOctets.size(), size_t(INT32_MAX))));
    const int32_t taille = int32_t(AOctets.size());
    // A piece its follower takes in order, once the stream is in its file: the follower's
    // thread writes it there too, counted here first (a refusal changes nothing).
    if (suivie.FSuivi && int64_t(APosition) + taille <= suivie.FTaille &&
        suivie.FSuivi->PrendraitMorceau(int64_t(APosition), taille)) {
        suivie.FFlux.SetPosition(int64_t(APosition));
        const int fichier = suivie.FFlux.ReserverEcritureDeleguee(taille);
        // Not taken after all: written here below, as any other piece.
        if (fichier >= 0 && suivie.FSuivi->MorceauRecuDelegue(int64_t(APosition), AOctets, fichier)) return;
    }
    TReception& reception = EcrireReception(AIdentClient, AIdent, APosition, AOctets.data(), taille);
    if (reception.FSuivi) reception.FSuivi->MorceauRecuPris(int64_t(APosition), AOctets);
}

void TGestionnaireTransfertFluxServeur::TerminerTransfert(int32_t AIdentClient, uint32_t AIdent, bool AComplet) {
    auto it = FTransferts.find(AIdent);
    if (it == FTransferts.end() || it->second->FIdentClient != AIdentClient)
        throw EExceptionTransfertFluxInconnu(AIdent);
    std::unique_ptr<TTransfert> transfert = std::move(it->second);
    FTransferts.erase(it);
    transfert->FTransfertComplet = AComplet;
    if (AComplet) transfert->Exploiter(FBudget, FLimites);
}

void TGestionnaireTransfertFluxServeur::AbandonnerTransfertsClient(int32_t AIdentClient) {
    std::erase_if(FTransferts, [&](const auto& AEntree) { return AEntree.second->FIdentClient == AIdentClient; });
}

void TGestionnaireTransfertFluxServeur::EcrireStatistiques(const TNoeudXML& ANoeud) {
    const TNoeudXML statistiques = AjouterElementDOM(ANoeud, u"StatistiquesTransfertsFlux", std::nullopt);
    for (const ComPtr<IGestionFlux>& gestion : FGestionsFlux) {
        ComPtr<IStatistiquesFlux> compteurs = Supports<IStatistiquesFlux>(gestion.get());
        if (!compteurs) continue;
        String nom;
        gestion->GetNom(nom);
        compteurs->EcrireStatistiques(AjouterElementDOM(statistiques, nom, std::nullopt));
    }
}

int32_t TGestionnaireTransfertFluxServeur::GetInfosTransferts(TypeTableauInfosTransferts& AInfos, TDateTime AAvant) {
    AInfos.clear();
    for (const auto& [ident, transfert] : FTransferts) {
        if (!(transfert->FDateCreation < AAvant)) continue;
        TypeInfosTransfert infos{};
        transfert->FGestionFlux->GetNom(infos.NomClasse);
        infos.IdentClient = transfert->FIdentClient;
        infos.Sens = transfert->FTraitement;
        infos.DateDebut = transfert->FDateCreation;
        infos.TailleTotale = transfert->FFlux.Size();
        infos.Position = transfert->FFlux.Position();
        AInfos.push_back(infos);
    }
    return int32_t(AInfos.size());
}

int64_t TGestionnaireTransfertFluxServeur::GetTailleTotaleTransferts() {
    int64_t total = 0;
    for (const auto& [ident, transfert] : FTransferts) total += transfert->FFlux.Size();
    return total;
}
