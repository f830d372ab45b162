#include "server/transfers/GestionnaireTransfertFluxServeur.h"

#include "server/transfers/CompressionParMorceaux.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/xml/FonctionsDOM.h"
#include "host/ApplicationQt.h"
#include "host/InvocateurMultiple.h"
#include "platform/Processus.h"
#include "transport/ClientsIP.h"
#include "transport/CompressionZlib.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/FluxZlib.h"
#include "transport/Serveur.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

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
    // AProduire: the stream is produced and deflated at once. A failure of the production
    // leaves what was written, unless the transfers' budget was spent: a stream cut short for
    // that is no stream, and the sending is refused; so is one that could not be deflated.
    TEnvoi(int32_t AIdentClient, IGestionFlux* AGestion, std::unique_ptr<TInfosFlux> AInfos, TBudgetTransferts& ABudget,
           const TypeLimitesTransfertFlux& ALimites, bool AProduire = true)
        : TTransfert(TF_Production, AIdentClient, AGestion, ABudget, ALimites), FBudget(ABudget),
          FBrut(&ABudget, ALimites.TailleMaxTransfertEnMemoire) {
        FInfosProductionFlux = std::move(AInfos);
        if (AProduire) Terminer(ProduireBrut());
    }

    // The stream as the manager makes it: the transfer's own when it travels raw, else the one
    // to deflate. A failure leaves what was written (false: the manager is not told the end of
    // the production); a spent budget refuses the sending.
    bool ProduireBrut() {
        TInfosFlux* infos = FInfosProductionFlux.get();
        TFluxTransfert& cible = infos->SansCompression ? FFlux : FBrut;
        bool produit = true;
        try {
            FGestionFlux->ProduireFlux(infos, &cible, FInfosFluxProduit);
        } catch (const Exception&) {
            // The client gets what there is, possibly nothing.
            produit = false;
        }
        if (cible.LimiteAtteinte()) FBudget.Refuser();
        return produit;
    }
    // Once the stream is produced: at once when it is deflated here, before it is deflated when
    // that is done on the side.
    void FinProduction() { FGestionFlux->FinProduction(FIdentClient, FInfosProductionFlux.get()); }
    // The stream produced deflated here, when it travels so (a spent budget refuses the
    // sending), then the manager told the end of a production that did not fail.
    void Terminer(bool AProduit) {
        if (ACompresser()) {
            try {
                Compresser(&FFlux, nullptr);
            } catch (const Exception&) {
                FBrut.Vider();
                if (FFlux.LimiteAtteinte()) FBudget.Refuser();
                throw;
            }
            FBrut.Vider();
        }
        if (AProduit) FinProduction();
    }

    bool ACompresser() const { return !FInfosProductionFlux->SansCompression; }
    // Worth deflating off the main thread.
    bool ACompresserAPart() { return ACompresser() && FBrut.Size() >= SeuilCompressionAPart; }

    // The zlib stream of the stream produced, to ADestination. Reads only that stream: another
    // thread may run it while nothing else touches the sending (AAnnule stops it, EAbort).
    void Compresser(TStream* ADestination, const std::atomic<bool>* AAnnule) {
        const int64_t taille = FBrut.Size();
        const TFluxTransfert& brut = FBrut;
        CompresserParMorceaux(
            taille, [&brut](int64_t APosition, uint8_t* ACible, int32_t ATaille) { brut.LireA(APosition, ACible, ATaille); },
            ADestination, taille >= 2 * TailleMorceauCompression ? FilsCompressionParMorceaux() : 1, AAnnule);
    }

    // From this size on, a stream is deflated on other threads while the main thread serves the
    // other connections.
    static constexpr int64_t SeuilCompressionAPart = int64_t(4) << 20;

    TBudgetTransferts& FBudget;
    TFluxTransfert FBrut;
};

// An opening whose stream is deflated off the main thread: the sending, the stream its thread
// writes (no budget: counted once the sending takes it over) and the way to answer.
struct TGestionnaireTransfertFluxServeur::TOuverture {
    TOuverture(std::unique_ptr<TEnvoi> AEnvoi, TFinOuvertureFlux AFin, const TypeLimitesTransfertFlux& ALimites)
        : Envoi(std::move(AEnvoi)), Fin(std::move(AFin)), Image(nullptr, ALimites.TailleMaxTransfertEnMemoire) {}

    std::unique_ptr<TEnvoi> Envoi;
    TFinOuvertureFlux Fin;
    TFluxTransfert Image;
    std::exception_ptr Erreur; // what stopped the compression
    std::atomic<bool> Annulee{false};
};

// The thread that deflates the streams of the openings, one opening after another, each over a
// few threads; the news of one done reaches the main thread as a queued call.
class TGestionnaireTransfertFluxServeur::TCompressions {
public:
    explicit TCompressions(TGestionnaireTransfertFluxServeur* AGestionnaire)
        : FVivant(std::make_shared<TGestionnaireTransfertFluxServeur*>(AGestionnaire)) {}
    ~TCompressions() {
        *FVivant = nullptr;
        {
            std::lock_guard<std::mutex> garde(FVerrou);
            FFin = true;
            for (TOuverture* o : FFile) o->Annulee = true;
            if (FCourante) FCourante->Annulee = true;
        }
        FSignal.notify_all();
        if (FFil.joinable()) FFil.join();
    }

    // Raises, nothing queued, when no thread can be had.
    void Lancer(TOuverture* AOuverture) {
        if (!FFil.joinable()) FFil = std::thread([this] { Boucle(); });
        {
            std::lock_guard<std::mutex> garde(FVerrou);
            FFile.push_back(AOuverture);
        }
        FSignal.notify_all();
    }

private:
    void Boucle() {
        // Deflating a stream is bulk work the opening's client waits for as a whole: the other
        // clients' calls go first.
        platform::PasserEnArrierePlan();
        std::unique_lock<std::mutex> garde(FVerrou);
        for (;;) {
            FSignal.wait(garde, [&] { return FFin || !FFile.empty(); });
            if (FFin) return;
            TOuverture* ouverture = FFile.front();
            FFile.erase(FFile.begin());
            FCourante = ouverture;
            garde.unlock();
            try {
                ouverture->Envoi->Compresser(&ouverture->Image, &ouverture->Annulee);
            } catch (...) {
                ouverture->Erreur = std::current_exception();
            }
            garde.lock();
            FCourante = nullptr;
            if (FFin) return;
            TApplicationQt::Poster([vivant = FVivant, ouverture] {
                if (TGestionnaireTransfertFluxServeur* gestionnaire = *vivant) gestionnaire->TerminerOuverture(ouverture);
            });
        }
    }

    std::shared_ptr<TGestionnaireTransfertFluxServeur*> FVivant;
    std::mutex FVerrou;
    std::condition_variable FSignal;
    std::vector<TOuverture*> FFile;
    TOuverture* FCourante = nullptr;
    bool FFin = false;
    std::thread FFil;
};

class TGestionnaireTransfertFluxServeur::TReception : public TTransfert {
public:
    TReception(int32_t AIdentClient, IGestionFlux* AGestion, std::unique_ptr<TInfosFlux> AInfos, int64_t ATaille,
               int64_t ATailleMaxDecompressee, TBudgetTransferts& ABudget, const TypeLimitesTransfertFlux& ALimites)
        : TTransfert(TF_Exploitation, AIdentClient, AGestion, ABudget, ALimites), FTaille(ATaille),
          FTailleMaxDecompressee(ATailleMaxDecompressee), FBudget(ABudget) {
        FInfosFluxProduit = std::move(AInfos);
    }
    ~TReception() override {
        FSuivi.reset();
        FBudget.Liberer(FMemoireSuivi);
    }

    // The follower's own memory counted while the reception lives, when the budget has room for
    // it beside the stream announced; else it does without.
    void CompterMemoireSuivi() {
        const int64_t memoire = FSuivi ? FSuivi->MemoireSuivi() : 0;
        if (memoire <= 0) return;
        if (FBudget.Total() + FTaille + memoire <= FBudget.Cap()) {
            FBudget.Reserver(memoire);
            FMemoireSuivi = memoire;
        } else {
            FSuivi->RenoncerMemoireSuivi();
        }
    }

    // A piece's frame still being checked; at most a few wait, the oldest first.
    void AjouterVerification(std::shared_ptr<TVerificationEmpreinte> AVerification) {
        FVerifications.push_back(std::move(AVerification));
        while (FVerifications.size() > VerificationsMaxEnAttente) VerifierPlusAncienne();
    }
    // Raises when a piece's frame did not hold its digest: the stream is not the one sent. The
    // newest first: this thread makes the checks its helper has not begun (it takes the oldest)
    // beside it.
    void VerifierMorceaux() {
        for (; !FVerifications.empty(); FVerifications.pop_back())
            if (!FVerifications.back()->Attendre()) FAltere = true;
        if (FAltere) throw Exception(u"Morceau de flux altéré");
    }

    // Before ACount bytes are written at APosition: the bytes the follower kept there are in
    // the stream first (raises when some were lost: the stream lacks bytes, and is neither
    // written to nor exploited).
    void Rattraper(int64_t APosition, int64_t ACount) {
        if (FSuivi && !FSuivi->RendreMorceauxGardes(APosition, ACount)) EchecEcriture();
    }
    [[noreturn]] static void EchecEcriture() {
        throw EWriteError(u"Ecriture du fichier temporaire de transfert impossible");
    }

    // The access is asked again and the stream inflated (within its kind's bound and the
    // transfers' budget) before the manager sees anything; the manager's own failures are
    // swallowed.
    void Exploiter(TBudgetTransferts& ABudget, const TypeLimitesTransfertFlux& ALimites) override {
        TInfosFlux* infos = FInfosFluxProduit.get();
        if (!infos) return;
        VerifierMorceaux();
        // The bytes the follower kept are read where it keeps them, not copied back.
        TStream* flux = FSuivi ? FSuivi->FluxRecu(&FFlux) : &FFlux;
        if (!flux) EchecEcriture();
        VerifierAccesFlux(FGestionFlux.get(), FIdentClient, infos, TF_Exploitation);
        flux->SetPosition(0);
        TFluxTransfert decompresse(&ABudget, ALimites.TailleMaxTransfertEnMemoire);
        if (!infos->SansCompression) {
            TZDecompressionStream decompression(flux, FTailleMaxDecompressee);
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

private:
    static constexpr size_t VerificationsMaxEnAttente = 8;
    void VerifierPlusAncienne() {
        if (!FVerifications.front()->Attendre()) FAltere = true;
        FVerifications.pop_front();
    }
    std::deque<std::shared_ptr<TVerificationEmpreinte>> FVerifications;
    bool FAltere = false;
    TBudgetTransferts& FBudget;
    int64_t FMemoireSuivi = 0;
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
    // The thread stops before the openings it reads go; nobody is answered any more.
    FCompressions.reset();
    FOuvertures.clear();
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
        for (const auto& ouverture : FOuvertures) ouverture->Annulee = true;
    } else if (AChangement == GCCC_Suppression) {
        AbandonnerTransfertsClient(AIdentConnexion);
        // The connections that came through it went without a word of their own.
        ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
        TypeClientIP client;
        if (serveur)
            std::erase_if(FTransferts, [&](const auto& AEntree) {
                return !serveur->GetClientConnecte(AEntree.second->FIdentClient, client);
            });
        if (serveur)
            for (const auto& ouverture : FOuvertures)
                if (!serveur->GetClientConnecte(ouverture->Envoi->FIdentClient, client)) ouverture->Annulee = true;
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
    for (const auto& ouverture : FOuvertures)
        if (ouverture->Envoi->FIdentClient == AIdentClient && !ouverture->Annulee) ++nombre;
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

void TGestionnaireTransfertFluxServeur::DemanderInfosFluxDiffere(int32_t AIdentClient, std::unique_ptr<TInfosFlux> AInfos,
                                                                 TFinOuvertureFlux AFin) {
    if (!AInfos) throw Exception(u"GestionFlux non trouvé");
    IGestionFlux* gestion = TrouverGestionFlux(AInfos.get(), TF_Production);
    VerifierNombreTransferts(AIdentClient);
    VerifierAccesFlux(gestion, AIdentClient, AInfos.get(), TF_Production);
    auto envoi = std::make_unique<TEnvoi>(AIdentClient, gestion, std::move(AInfos), FBudget, FLimites, false);
    bool produit = envoi->ProduireBrut();
    if (envoi->ACompresserAPart() && TApplicationQt::PeutPoster()) {
        // The manager is told as the stream is taken, not once it is deflated: the client then
        // holds the published base, and what others commit meanwhile, which the stream lacks,
        // reaches it as a broadcast, as what they commit while it takes the pieces does.
        if (std::exchange(produit, false)) envoi->FinProduction();
        auto ouverture = std::make_unique<TOuverture>(std::move(envoi), std::move(AFin), FLimites);
        if (!FCompressions) FCompressions = std::make_unique<TCompressions>(this);
        FOuvertures.push_back(std::move(ouverture));
        try {
            FCompressions->Lancer(FOuvertures.back().get());
            return;
        } catch (const std::system_error&) {
            // No thread to be had: deflated here.
            const std::unique_ptr<TOuverture> seule = std::move(FOuvertures.back());
            FOuvertures.pop_back();
            envoi = std::move(seule->Envoi);
            AFin = std::move(seule->Fin);
        }
    }
    std::exception_ptr erreur;
    uint32_t ident = 0;
    int64_t taille = 0;
    TInfosFlux* infosProduit = nullptr;
    try {
        envoi->Terminer(produit);
        taille = envoi->FFlux.Size();
        infosProduit = envoi->FInfosFluxProduit.get();
        ident = Ajouter(std::move(envoi));
    } catch (...) {
        erreur = std::current_exception();
    }
    AFin(ident, taille, infosProduit, erreur);
}

void TGestionnaireTransfertFluxServeur::TerminerOuverture(TOuverture* AOuverture) {
    const auto it = std::find_if(FOuvertures.begin(), FOuvertures.end(),
                                 [&](const auto& AEntree) { return AEntree.get() == AOuverture; });
    if (it == FOuvertures.end()) return;
    const std::unique_ptr<TOuverture> ouverture = std::move(*it);
    FOuvertures.erase(it);
    std::unique_ptr<TEnvoi> envoi = std::move(ouverture->Envoi);
    envoi->FBrut.Vider();
    std::exception_ptr erreur = ouverture->Erreur;
    uint32_t ident = 0;
    int64_t taille = 0;
    TInfosFlux* produit = nullptr;
    try {
        // The connection left meanwhile: nothing is opened for it.
        if (ouverture->Annulee) throw EExceptionTransfertFluxInconnu(0);
        if (erreur) std::rethrow_exception(erreur);
        envoi->FFlux.Reprendre(ouverture->Image);
        taille = envoi->FFlux.Size();
        produit = envoi->FInfosFluxProduit.get();
        ident = Ajouter(std::move(envoi));
    } catch (...) {
        erreur = std::current_exception();
    }
    ouverture->Fin(ident, taille, produit, erreur);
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
    reception->CompterMemoireSuivi();
    // A followed reception starts in its file: its follower keeps every piece that comes in
    // order from the first one, where the first pieces went to memory, then were written to
    // that file by the loop's thread once they passed the memory's threshold.
    if (reception->FSuivi) {
        try {
            reception->FFlux.PasserEnFichier();
        } catch (const Exception&) {
            // in memory, as any reception, until its threshold
        }
    }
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
    reception.Rattraper(int64_t(APosition), ACount);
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
                                                       uint32_t APosition, TBytes& AOctets,
                                                       std::shared_ptr<TVerificationEmpreinte> AVerification) {
    auto& suivie = static_cast<TReception&>(Transfert(AIdentClient, AIdent, TF_Exploitation));
    // The piece counts once its frame's check held: the reception waits for it before it is
    // exploited (and for the oldest ones when many wait).
    if (AVerification) suivie.AjouterVerification(std::move(AVerification));
    VerifierTailleMorceauFlux(int32_t(std::min<size_t>(AOctets.size(), size_t(INT32_MAX))));
    const int32_t taille = int32_t(AOctets.size());
    // A piece its follower takes in order, once the stream is in its file: the follower keeps
    // its bytes, counted here first (a refusal changes nothing) and left out of the file, so
    // that they are stored once.
    if (suivie.FSuivi && int64_t(APosition) + taille <= suivie.FTaille &&
        suivie.FSuivi->PrendraitMorceau(int64_t(APosition), taille)) {
        suivie.FFlux.SetPosition(int64_t(APosition));
        const int fichier = suivie.FFlux.ReserverEcritureDeleguee(taille);
        // Not taken after all: written here below, as any other piece.
        if (fichier >= 0 && suivie.FSuivi->GarderMorceau(int64_t(APosition), AOctets, fichier)) return;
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
    for (const auto& ouverture : FOuvertures)
        if (ouverture->Envoi->FIdentClient == AIdentClient) ouverture->Annulee = true;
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
