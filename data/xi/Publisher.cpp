#include "data/xi/Publisher.h"

#include "data/xi/BaseXi.h"
#include "data/xi/ParametresBase.h"
#include "data/xi/Xi.h"

#include <algorithm>

TLX_CLASS_IMPL(TPublisher)
TLX_CLASS_IMPL(TPublisherStd)
TLX_CLASS_IMPL(TPublisherParametresBase)
TLX_CLASS_IMPL(TPublisherBaseXi)

namespace {
constexpr const char16_t* NomsOperations[] = {u"NotifGenerique",    u"AvantCreation",     u"ApresCreation",
                                              u"AvantModification", u"ApresModification", u"AvantSuppression",
                                              u"ApresSuppression"};

// Range-checked: an operation outside the table is an error, not a stray read.
const char16_t* NomOperation(int32_t AOperation) {
    if (AOperation < 0 || AOperation >= int32_t(std::size(NomsOperations)))
        throw ERangeError(rtl_messages::SRangeError);
    return NomsOperations[AOperation];
}

void Activer(TPublisher& APublisher, const char16_t* ASegment, bool AActiver) {
    const String chemin[] = {ASegment};
    APublisher.ActivationEvenement(chemin, AActiver);
}

// The operation's name, then the article, as the standard events end.
void AjouterOpEtArticle(std::vector<String>& AEvenement, int32_t AOperation, uint32_t AArticle) {
    if (AOperation != 0 || AArticle != 0) AEvenement.push_back(NomOperation(AOperation));
    if (AArticle != 0) AEvenement.push_back(UIntToStr(AArticle));
}
} // namespace

// TNoeudEvenement ----------------------------------------------------------------------------

TNoeudEvenement::TNoeudEvenement(String AContenu, TNoeudEvenement* AParent)
    : FContenu(std::move(AContenu)), FParent(AParent), FNiveau(AParent ? AParent->FNiveau + 1 : 0),
      FHashContenu(Hash(FContenu)) {}

uint32_t TNoeudEvenement::Hash(StringView ASegment) {
    const size_t n = ASegment.size();
    auto car = [&](size_t depuisFin) -> uint32_t { return depuisFin < n ? ASegment[n - 1 - depuisFin] : 0; };
    return (uint32_t(n) << 24) + car(0) + (car(1) << 8) + (car(2) << 16);
}

TNoeudEvenement* TNoeudEvenement::Suffixe(StringView ASegment, uint32_t AHash) const {
    for (const auto& s : FSuffixes)
        if (s->FHashContenu == AHash && s->FContenu == ASegment) return s.get();
    return nullptr;
}

// TPublisher ---------------------------------------------------------------------------------

TPublisher::TPublisher() : FRacine(std::make_unique<TNoeudEvenement>(String(), nullptr)) {}
TPublisher::~TPublisher() = default;

TNoeudEvenement* TPublisher::Chercher(std::span<const String> AEvenement, bool AActifsSeulement) const {
    TNoeudEvenement* noeud = FRacine.get();
    if (AActifsSeulement && noeud->FNbDesactivations > 0) return nullptr;
    for (const String& segment : AEvenement) {
        TNoeudEvenement* suivant = noeud->Suffixe(segment, TNoeudEvenement::Hash(segment));
        if (!suivant) break;
        if (AActifsSeulement && suivant->FNbDesactivations > 0) return nullptr;
        noeud = suivant;
    }
    return noeud;
}

TNoeudEvenement* TPublisher::Creer(std::span<const String> AEvenement) {
    TNoeudEvenement* noeud = FRacine.get();
    for (const String& segment : AEvenement) {
        TNoeudEvenement* suivant = noeud->Suffixe(segment, TNoeudEvenement::Hash(segment));
        if (!suivant) {
            noeud->FSuffixes.push_back(std::make_unique<TNoeudEvenement>(segment, noeud));
            suivant = noeud->FSuffixes.back().get();
        }
        noeud = suivant;
    }
    return noeud;
}

void TPublisher::Elaguer(TNoeudEvenement* ANoeud) {
    while (ANoeud->FParent && ANoeud->FNbDesactivations == 0 && ANoeud->FCallbacks.empty() &&
           ANoeud->FSuffixes.empty()) {
        TNoeudEvenement* parent = ANoeud->FParent;
        auto it = std::find_if(parent->FSuffixes.begin(), parent->FSuffixes.end(),
                               [ANoeud](const auto& s) { return s.get() == ANoeud; });
        if (FNotificationsEnCours > 0) FNoeudsDetaches.push_back(std::move(*it));
        parent->FSuffixes.erase(it);
        ANoeud = parent;
    }
}

bool TPublisher::Abonner(std::span<const String> AEvenement, const TypeCallbackNotification& AHandler) {
    TNoeudEvenement* noeud = Creer(AEvenement);
    if (std::find(noeud->FCallbacks.begin(), noeud->FCallbacks.end(), AHandler) != noeud->FCallbacks.end())
        return false;
    noeud->FCallbacks.push_back(AHandler);
    return true;
}

bool TPublisher::AbonnerATout(const TypeCallbackNotification& AHandler) {
    return Abonner({}, AHandler);
}

bool TPublisher::Desabonner(std::span<const String> AEvenement, const TypeCallbackNotification& AHandler) {
    TNoeudEvenement* noeud = Chercher(AEvenement, false);
    auto it = std::find(noeud->FCallbacks.begin(), noeud->FCallbacks.end(), AHandler);
    if (it == noeud->FCallbacks.end()) return false;
    noeud->FCallbacks.erase(it);
    Elaguer(noeud);
    return true;
}

bool TPublisher::AbonnerOuDesabonner(bool AAbonner, std::span<const String> AEvenement,
                                     const TypeCallbackNotification& AHandler) {
    return AAbonner ? Abonner(AEvenement, AHandler) : Desabonner(AEvenement, AHandler);
}

void TPublisher::ViderAbonnes() {
    std::vector<TNoeudEvenement*> pile{FRacine.get()};
    while (!pile.empty()) {
        TNoeudEvenement* n = pile.back();
        pile.pop_back();
        n->FCallbacks.clear();
        for (const auto& s : n->FSuffixes) pile.push_back(s.get());
    }
}

void TPublisher::Notifier(std::span<const String> AEvenement, void* AArg) {
    struct TEnCours {
        TPublisher& P;
        explicit TEnCours(TPublisher& AP) : P(AP) { ++P.FNotificationsEnCours; }
        ~TEnCours() {
            if (--P.FNotificationsEnCours == 0) P.FNoeudsDetaches.clear();
        }
    } enCours(*this);
    for (TNoeudEvenement* noeud = Chercher(AEvenement, true); noeud; noeud = noeud->FParent) {
        if (noeud->FCallbacks.empty()) continue;
        const std::span<const String> relatif = AEvenement.subspan(size_t(noeud->FNiveau));
        // A handler may subscribe or unsubscribe meanwhile.
        const std::vector<TypeCallbackNotification> handlers = noeud->FCallbacks;
        for (const TypeCallbackNotification& h : handlers) h.Code(h.Objet, this, relatif, AArg);
    }
}

void TPublisher::ActivationEvenement(std::span<const String> AEvenement, bool AActiver) {
    TNoeudEvenement* noeud = Creer(AEvenement);
    noeud->FNbDesactivations += AActiver ? -1 : 1;
    Elaguer(noeud);
}

// TPublisherStd ------------------------------------------------------------------------------

std::vector<String> TPublisherStd::EvenementApi(StringView AObjetRef, int32_t AOperation, uint32_t AArticle) {
    std::vector<String> e{evenements::API, String(AObjetRef)};
    AjouterOpEtArticle(e, AOperation, AArticle);
    return e;
}

std::vector<String> TPublisherStd::EvenementApi(std::span<const String> ASegments) {
    std::vector<String> e{evenements::API};
    e.insert(e.end(), ASegments.begin(), ASegments.end());
    return e;
}

void TPublisherStd::NotifierApi(StringView AObjetRef, int32_t AOperation, void* AArg, uint32_t AArticle) {
    if (!NotificationsSuspendues()) Notifier(EvenementApi(AObjetRef, AOperation, AArticle), AArg);
}

int32_t TPublisherStd::QuelleOperation(StringView ASegment) {
    for (int32_t i = 0; i < int32_t(std::size(NomsOperations)); ++i)
        if (ASegment == NomsOperations[i]) return i;
    return 0;
}

uint32_t TPublisherStd::QuelArticle(StringView ASegment) {
    int64_t v;
    return TryStrToInt64(ASegment, v) && v > 0 && v <= int64_t(UINT32_MAX) ? uint32_t(v) : 0;
}

uint32_t TPublisherStd::Article(std::span<const String> AEvenement) {
    return AEvenement.empty() ? 0 : QuelArticle(AEvenement[0]);
}

void TPublisherStd::OpEtArticle(std::span<const String> AEvenement, int32_t& AOperation, uint32_t& AArticle) {
    AOperation = AEvenement.size() > 0 ? QuelleOperation(AEvenement[0]) : 0;
    AArticle = AEvenement.size() > 1 ? QuelArticle(AEvenement[1]) : 0;
}

void TPublisherStd::NetXiOpEtArticle(std::span<const String> AEvenement, String& AObjet, int32_t& AOperation,
                                     uint32_t& AArticle) {
    AObjet = AEvenement.size() > 0 ? AEvenement[0] : String();
    OpEtArticle(AEvenement.size() > 0 ? AEvenement.subspan(1) : AEvenement, AOperation, AArticle);
}

void TPublisherStd::OpEtParametre(std::span<const String> AEvenement, int32_t& AOperation,
                                  String& AParametre) {
    AOperation = AEvenement.size() > 0 ? QuelleOperation(AEvenement[0]) : 0;
    AParametre = AEvenement.size() > 1 ? AEvenement[1] : String();
}

void TPublisherStd::InhiberEvenementsBase() {
    Activer(*this, evenements::API, false);
}

void TPublisherStd::DesinhiberEvenementsBase() {
    Activer(*this, evenements::API, true);
}

void TPublisherStd::InhiberAffichage() {
    if (FCompteurInhibationAffichage++ == 0) Activer(*this, evenements::API, false);
}

void TPublisherStd::DesinhiberAffichage() {
    if (FCompteurInhibationAffichage == 0) return;
    if (--FCompteurInhibationAffichage == 0) Activer(*this, evenements::API, true);
}

void TPublisherStd::BloquerApi() {
    if (NotificationsSuspendues()) return;
    if (++FCompteurBlocageApi == 1) {
        const String e[] = {evenements::MONO, evenements::ON};
        Notifier(e, nullptr);
    }
}

void TPublisherStd::DebloquerApi() {
    if (NotificationsSuspendues() || FCompteurBlocageApi < 1) return;
    if (--FCompteurBlocageApi == 0) {
        const String e[] = {evenements::MONO, evenements::OFF};
        Notifier(e, nullptr);
    }
}

// TPublisherParametresBase -------------------------------------------------------------------

std::vector<String> TPublisherParametresBase::EvenementParametreBase(const TParametresBase* ABloc,
                                                                     int32_t AOperation,
                                                                     StringView ANomParametre) {
    std::vector<String> e{evenements::PARAMBASE, ABloc->ClassName()};
    if (AOperation != 0) {
        e.push_back(NomOperation(AOperation));
        if (!ANomParametre.empty()) e.emplace_back(ANomParametre);
    }
    return e;
}

void TPublisherParametresBase::NotifierParametreBase(const TParametresBase* ABloc, int32_t AOperation,
                                                     void* AArg, StringView ANomParametre) {
    Notifier(EvenementParametreBase(ABloc, AOperation, ANomParametre), AArg);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(bool AAbonner, const TParametresBase* ABloc,
                                                              int32_t AOperation, StringView ANomParametre,
                                                              const TypeCallbackNotification& AHandler) {
    return AbonnerOuDesabonner(AAbonner, EvenementParametreBase(ABloc, AOperation, ANomParametre), AHandler);
}

void TPublisherParametresBase::InhiberEvenementsBase() {
    inherited::InhiberEvenementsBase();
    Activer(*this, evenements::PARAMBASE, false);
}

void TPublisherParametresBase::DesinhiberEvenementsBase() {
    Activer(*this, evenements::PARAMBASE, true);
    inherited::DesinhiberEvenementsBase();
}

// TPublisherBaseXi ---------------------------------------------------------------------------

std::vector<String> TPublisherBaseXi::EvenementTable(const TXi* ATable, int32_t AOperation,
                                                     uint32_t AArticle) {
    std::vector<String> e{evenements::XICS};
    if (ATable) e.push_back(ATable->ClassName());
    AjouterOpEtArticle(e, AOperation, AArticle);
    return e;
}

bool TPublisherBaseXi::AbonnerTable(const TXi* ATable, int32_t AOperation, uint32_t AArticle,
                                    const TypeCallbackNotification& AHandler) {
    if (!Abonner(EvenementTable(ATable, AOperation, AArticle), AHandler)) return false;
    ++FAbonnementsParTable[ATable];
    return true;
}

bool TPublisherBaseXi::DesabonnerTable(const TXi* ATable, int32_t AOperation, uint32_t AArticle,
                                       const TypeCallbackNotification& AHandler) {
    if (!Desabonner(EvenementTable(ATable, AOperation, AArticle), AHandler)) return false;
    auto it = FAbonnementsParTable.find(ATable);
    if (it != FAbonnementsParTable.end() && --it->second <= 0) FAbonnementsParTable.erase(it);
    return true;
}

void TPublisherBaseXi::NotifierTable(const TXi* ATable, int32_t AOperation, void* AArg, uint32_t AArticle) {
    if (NotificationsSuspendues()) return;
    if (!FAbonnementsParTable.contains(ATable) && !FAbonnementsParTable.contains(nullptr)) return;
    Notifier(EvenementTable(ATable, AOperation, AArticle), AArg);
}

int32_t TPublisherBaseXi::NombreAbonnements(const TXi* ATable) const {
    auto it = FAbonnementsParTable.find(ATable);
    return it == FAbonnementsParTable.end() ? 0 : it->second;
}

bool TPublisherBaseXi::NotificationsSuspendues() {
    return FBase->EnTransaction();
}

void TPublisherBaseXi::InhiberEvenementsBase() {
    inherited::InhiberEvenementsBase();
    Activer(*this, evenements::XICS, false);
}

void TPublisherBaseXi::DesinhiberEvenementsBase() {
    Activer(*this, evenements::XICS, true);
    inherited::DesinhiberEvenementsBase();
}
