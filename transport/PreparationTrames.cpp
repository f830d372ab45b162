#include "transport/PreparationTrames.h"

#include "platform/Processus.h"
#include "transport/ChiffreurClientServeur.h"
#include "transport/CommunicationIp.h"

#include <atomic>
#include <cstring>
#include <openssl/crypto.h>

struct TPreparationTrames::TTache {
    int32_t Ident = 0;
    uint64_t Ticket = 0;
    TypeChaineCourte60 Cle;
    TBytes Clair;
    TBytes Chiffree;
    std::unique_ptr<TChiffreurClientServeur> Chiffreur;
    std::atomic<bool> Prise{false}; // taken by the thread or by the caller, whichever came first
    std::mutex Verrou;
    std::condition_variable Signal;
    bool Faite = false;
    bool Echec = false;

    ~TTache() { OPENSSL_cleanse(&Cle, sizeof Cle); }
};

TPreparationTrames::TPreparationTrames() = default;

TPreparationTrames::~TPreparationTrames() {
    if (!FFil.joinable()) return;
    {
        std::lock_guard<std::mutex> verrou(FVerrou);
        FFin = true;
    }
    FSignal.notify_one();
    FFil.join();
}

void TPreparationTrames::Executer(TTache& ATache) {
    bool echec = false;
    try {
        ATache.Chiffree.resize(TailleEnteteTrame +
                               size_t(TChiffreurClientServeur::TailleApresChiffrement(int32_t(ATache.Clair.size()))));
        TCommunicationIp::EcrireTrameChiffree(ATache.Clair.data(), uint32_t(ATache.Clair.size()), *ATache.Chiffreur,
                                              ATache.Chiffree.data());
    } catch (...) {
        echec = true;
    }
    ATache.Chiffreur.reset();
    std::lock_guard<std::mutex> verrou(ATache.Verrou);
    ATache.Echec = echec;
    ATache.Faite = true;
    ATache.Signal.notify_all();
}

void TPreparationTrames::Boucle() {
    // Work ahead of a transfer's client, never what a request waits for: a frame the thread has
    // not begun when it is due is enciphered by its caller. The helper its cipher starts for the
    // digest (ChiffreurClientServeur.cpp) inherits its priority.
    platform::PasserEnArrierePlan();
    std::unique_lock<std::mutex> verrou(FVerrou);
    for (;;) {
        FSignal.wait(verrou, [&] { return FFin || !FFile.empty(); });
        if (FFin) return;
        std::shared_ptr<TTache> tache = std::move(FFile.front());
        FFile.pop_front();
        verrou.unlock();
        if (!tache->Prise.exchange(true)) Executer(*tache);
        tache.reset();
        verrou.lock();
    }
}

uint64_t TPreparationTrames::Preparer(int32_t AIdent, const TypeChaineCourte60& ACle,
                                      std::unique_ptr<TChiffreurClientServeur> AChiffreur,
                                      const uint8_t* ATrame, uint32_t ATaille) {
    if (ATaille < TailleMinTramePreparee) {
        Oublier(AIdent);
        return 0;
    }
    return Preparer(AIdent, ACle, std::move(AChiffreur), TBytes(ATrame, ATrame + ATaille));
}

uint64_t TPreparationTrames::Preparer(int32_t AIdent, const TypeChaineCourte60& ACle,
                                      std::unique_ptr<TChiffreurClientServeur> AChiffreur, TBytes ATrame) {
    Oublier(AIdent);
    return Ajouter(AIdent, ACle, std::move(AChiffreur), std::move(ATrame));
}

uint64_t TPreparationTrames::PreparerEnSuite(int32_t AIdent, const TypeChaineCourte60& ACle,
                                             std::unique_ptr<TChiffreurClientServeur> AChiffreur,
                                             TBytes ATrame) {
    if (Preparees(AIdent) >= NombreMaxTramesEnSuite) return 0;
    return Ajouter(AIdent, ACle, std::move(AChiffreur), std::move(ATrame));
}

size_t TPreparationTrames::Preparees(int32_t AIdent) const {
    const auto it = FPreparees.find(AIdent);
    return it == FPreparees.end() ? 0 : it->second.size();
}

uint64_t TPreparationTrames::Ajouter(int32_t AIdent, const TypeChaineCourte60& ACle,
                                     std::unique_ptr<TChiffreurClientServeur> AChiffreur, TBytes ATrame) {
    const bool nouvelle = !FPreparees.contains(AIdent);
    if (!AChiffreur || ATrame.size() < TailleMinTramePreparee ||
        (nouvelle && FPreparees.size() >= NombreMaxTramesPreparees))
        return 0;
    auto tache = std::make_shared<TTache>();
    tache->Ident = AIdent;
    tache->Ticket = ++FDernierTicket;
    tache->Cle = ACle;
    tache->Clair = std::move(ATrame);
    tache->Chiffreur = std::move(AChiffreur);
    try {
        if (!FFil.joinable()) FFil = std::thread([this] { Boucle(); });
    } catch (const std::exception&) {
        return 0; // no thread to be had: the frame is enciphered when it leaves, as any other
    }
    {
        std::lock_guard<std::mutex> verrou(FVerrou);
        FFile.push_back(tache);
    }
    FSignal.notify_one();
    const uint64_t ticket = tache->Ticket;
    FPreparees[AIdent].push_back(std::move(tache));
    return ticket;
}

const TBytes* TPreparationTrames::Prendre(int32_t AIdent, const TypeChaineCourte60& ACle, const uint8_t* ATrame,
                                          uint32_t ATaille) {
    return PrendreSi(AIdent, ACle, ATrame, ATaille, 0);
}

const TBytes* TPreparationTrames::Prendre(int32_t AIdent, const TypeChaineCourte60& ACle, uint64_t ATicket) {
    return PrendreSi(AIdent, ACle, nullptr, 0, ATicket);
}

const TBytes* TPreparationTrames::PrendreSi(int32_t AIdent, const TypeChaineCourte60& ACle,
                                            const uint8_t* AClair, uint32_t ATaille, uint64_t ATicket) {
    FPrise.reset();
    const auto it = FPreparees.find(AIdent);
    if (it == FPreparees.end()) return nullptr;
    std::shared_ptr<TTache> tache = std::move(it->second.front());
    it->second.pop_front();
    if (it->second.empty()) FPreparees.erase(it);
    if (!(tache->Cle == ACle) ||
        (AClair ? tache->Clair.size() != ATaille || std::memcmp(tache->Clair.data(), AClair, ATaille) != 0
                : tache->Ticket != ATicket)) {
        ++FPerdues;
        tache->Prise.exchange(true); // not begun: the thread passes it by
        Oublier(AIdent);             // those meant to follow it follow another frame now
        return nullptr;              // begun: the thread holds the task until it is done
    }
    if (!tache->Prise.exchange(true)) {
        Executer(*tache); // the thread has not begun it
    } else {
        std::unique_lock<std::mutex> verrou(tache->Verrou);
        tache->Signal.wait(verrou, [&] { return tache->Faite; });
    }
    if (tache->Echec) {
        ++FPerdues;
        return nullptr;
    }
    ++FServies;
    FPrise = std::move(tache);
    return &FPrise->Chiffree;
}

void TPreparationTrames::Oublier(int32_t AIdent) {
    const auto it = FPreparees.find(AIdent);
    if (it == FPreparees.end()) return;
    for (const std::shared_ptr<TTache>& tache : it->second) {
        ++FPerdues;
        tache->Prise.exchange(true);
    }
    FPreparees.erase(it);
}
