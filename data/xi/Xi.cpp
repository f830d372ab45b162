#include "data/xi/Xi.h"

#include "data/xi/IndexXi.h"
#include "data/xi/TransactionXi.h"
#include "foundation/product/OptionsLibrairies.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

TLX_CLASS_IMPL(THookXi)
TLX_CLASS_IMPL(TXi)
TLX_CLASS_IMPL(EExceptionArticleInexistant)

namespace {
constexpr int32_t PremierBlocArticles = 10;
constexpr int32_t PremierBlocBackups = 5;
constexpr int32_t PremierBlocTampons = 1;

constexpr const char16_t* SArticleInexistant = u"Article inexistant";

} // namespace

// A walk over the table's hooks as they stood when it began, without a copy of the list: a
// notification is sent at every change of a row. A change of the list meanwhile (a hook
// adding or removing one, rare) first gives every walk under way a copy of the list as it
// still stands, which it goes on with. Walks nest (a hook changing the table in turn) and end
// in reverse order.
class TXi::TParcoursHooks {
public:
    explicit TParcoursHooks(TXi& AXi)
        : FXi(AXi), FPrecedent(AXi.FParcoursHooks), FHooks(AXi.FHooks.data()), FNombre(AXi.FHooks.size()) {
        AXi.FParcoursHooks = this;
    }
    ~TParcoursHooks() { FXi.FParcoursHooks = FPrecedent; }
    TParcoursHooks(const TParcoursHooks&) = delete;
    TParcoursHooks& operator=(const TParcoursHooks&) = delete;

    // Calls AAppel on each hook until one answers false: that hook, null when none did. FHooks
    // is read again at each step: the hook called at the step before may have made the copy.
    template <class F>
    THookXi* Refusant(F&& AAppel) {
        for (size_t i = 0; i < FNombre; ++i)
            if (!AAppel(FHooks[i])) return FHooks[i];
        return nullptr;
    }
    template <class F>
    void Chacun(F&& AAppel) {
        for (size_t i = 0; i < FNombre; ++i) AAppel(FHooks[i]);
    }
    // Before the table's list changes. A walk holds its copy once it has one (an empty list
    // needs none).
    static void FigerTous(TParcoursHooks* AParcours) {
        for (TParcoursHooks* p = AParcours; p; p = p->FPrecedent)
            if (p->FCopie.empty() && p->FNombre > 0) {
                p->FCopie.assign(p->FHooks, p->FHooks + p->FNombre);
                p->FHooks = p->FCopie.data();
            }
    }

private:
    TXi& FXi;
    TParcoursHooks* FPrecedent;
    THookXi* const* FHooks;
    size_t FNombre;
    std::vector<THookXi*> FCopie;
};

// THookXi ------------------------------------------------------------------------------------

bool THookXi::AvantInsertion(uint32_t, const void*) {
    return true;
}
void THookXi::ApresInsertion(uint32_t) {}
uint32_t THookXi::AvantInsertionLot(uint32_t, void* const*, uint32_t) {
    return 0;
}
void THookXi::ApresInsertionLot(uint32_t, uint32_t) {}
bool THookXi::AvantRemplacement(uint32_t, const void*, const void*) {
    return true;
}
void THookXi::ApresRemplacement(uint32_t) {}
bool THookXi::AvantRetrait(uint32_t, const void*) {
    return true;
}
void THookXi::ApresRetrait(uint32_t) {}
void THookXi::ViderHook() {}

// EExceptionArticleInexistant ----------------------------------------------------------------

EExceptionArticleInexistant::EExceptionArticleInexistant(const TXi* ATable, uint32_t ANumero)
    : Exception(OptionsLibrairies.debug && ATable ? ATable->ClassName() + u" " + SArticleInexistant
                                                  : String(SArticleInexistant)),
      FTable(ATable), FNumero(ANumero) {}

// Enumeration --------------------------------------------------------------------------------

bool TypeEnumerateurNumerosXi::MoveNext() {
    const uint32_t logique = FTable->NombreLogique();
    if (FTable->FNumerosLibres.Count() == 0) {
        if (FPosition >= logique) return false;
        ++FPosition;
        return true;
    }
    while (FPosition < logique) {
        ++FPosition;
        if (FTable->FArticles.GetVal(int32_t(FPosition) - 1) != 0) return true;
    }
    return false;
}

// TXi ----------------------------------------------------------------------------------------

TXi::TXi(TClasseArticleXi AClasseArticle) : FClasseArticle(AClasseArticle) {
    AClasseArticle(FInfosArticle);
    FAllocArticles = std::make_unique<TAllocateurArticlesXi>(FInfosArticle, PremierBlocArticles, &FAdressesArticles);
    FAllocBackups = std::make_unique<TAllocateurBackups>(FInfosArticle, PremierBlocBackups);
    FAllocTampons = std::make_unique<TAllocateurBufferTmp>(FInfosArticle, PremierBlocTampons);
    FIndexNaturel = std::make_unique<TIndexCreation_>(this);
    // The default article: zero header, zero record; never in the slot list.
    void* memoire = std::calloc(1, size_t(FInfosArticle.PositionRecord) + FInfosArticle.TailleRecord);
    if (!memoire) throw std::bad_alloc();
    FArticleDefaut = static_cast<TArticleXi_*>(memoire);
    FInfosArticle.Construire(Enregistrement(FArticleDefaut));
}

TXi::~TXi() {
    while (FTransactionCourante) TXi::AnnulerTransaction();
    delete std::exchange(FNiveauLibre, nullptr);
    FNbDebutsEnAttente = 0;
    FIndexNaturel.reset();
    for (auto it = FHooks.rbegin(); it != FHooks.rend(); ++it) delete *it;
    FHooks.clear();
    DetruireArticles();
    FInfosArticle.Detruire(Enregistrement(FArticleDefaut));
    std::free(FArticleDefaut);
}

void TXi::DetruireArticles() {
    if (FInfosArticle.AvecFinalisation)
        for (int32_t i = 0; i < FArticles.Count(); ++i)
            if (const uint32_t place = FArticles.GetVal(i)) FInfosArticle.Detruire(Enregistrement(ArticleEn(place)));
    FAllocArticles->Clear();
}

void TXi::LireEntete(TypeEnteteXi& AEntete) const {
    AEntete.TransactionCourante = FTransactionCourante;
    AEntete.NbDebutsEnAttente = FNbDebutsEnAttente;
    AEntete.NombreArticles = FNombreArticles;
    AEntete.CompteurIdent = 0;
}

void TXi::Assign(const TypeEnteteXi& ASource) {
    FTransactionCourante = ASource.TransactionCourante;
    FNbDebutsEnAttente = ASource.NbDebutsEnAttente;
    FNombreArticles = ASource.NombreArticles;
}

TArticleXi_* TXi::GetArticle(uint32_t ANumero, int32_t AMode) const {
    if (Existe(ANumero)) return Slot(ANumero);
    switch (AMode) {
    case 0:
        return nullptr;
    case 1:
        throw EExceptionArticleInexistant(this, ANumero);
    default:
        return FArticleDefaut;
    }
}

void TXi::VerifierArticle(const TXi* ATable, uint32_t ANumero, bool ANilAutorise) {
    if (ANumero == 0 && ANilAutorise) return;
    if (!ATable || !ATable->Existe(ANumero)) throw EExceptionArticleInexistant(ATable, ANumero);
}

void TXi::TousLesNumeros(std::vector<uint32_t>& ANumeros) const {
    ANumeros.clear();
    ANumeros.reserve(FNombreArticles);
    for (uint32_t n : *this) ANumeros.push_back(n);
}

bool TXi::TryLireArticle(uint32_t ANumero, void* ARecord) const {
    const bool existe = Existe(ANumero);
    CopierRecord(Enregistrement(existe ? Slot(ANumero) : FArticleDefaut), ARecord);
    return existe;
}

void* TXi::ObtenirTampon(bool) {
    // The buffer is built with the record's zero value whatever AZero says.
    return FAllocTampons->Obtenir();
}

void TXi::RendreTampon(void* ATampon, bool) {
    FAllocTampons->Rendre(ATampon);
}

void TXi::AjouterHook(THookXi* AHook) {
    TParcoursHooks::FigerTous(FParcoursHooks);
    FHooks.push_back(AHook);
}

void TXi::RetirerHook(THookXi* AHook) {
    for (auto it = FHooks.rbegin(); it != FHooks.rend(); ++it)
        if (*it == AHook) {
            TParcoursHooks::FigerTous(FParcoursHooks);
            FHooks.erase(std::next(it).base());
            return;
        }
}

void TXi::HooksRefusantInsertion(const void* ARecord, std::vector<THookXi*>& AHooks) {
    AHooks.clear();
    const uint32_t numero = ProchainNumero();
    TParcoursHooks(*this).Chacun([&](THookXi* h) {
        if (!h->AvantInsertion(numero, ARecord)) AHooks.push_back(h);
    });
}

void TXi::InitialiserArticle(void*) {}

bool TXi::EstModifiable(uint32_t) {
    return true;
}

bool TXi::EstSupprimable(uint32_t) {
    return true;
}

uint32_t TXi::InsererDeplace(void* ARecord) {
    struct TGarde {
        bool& FDrapeau;
        ~TGarde() { FDrapeau = false; }
    } garde{FDeplacerInsertion};
    FDeplacerInsertion = true;
    return Inserer(ARecord);
}

void TXi::PrevoirArticles(uint32_t ANombre) {
    const int64_t voulu = int64_t(FArticles.Count()) + ANombre;
    if (voulu > FArticles.Capacity() && voulu <= std::numeric_limits<int32_t>::max())
        FArticles.Grow(int32_t(voulu));
}

uint32_t TXi::Inserer(const void* ARecord) {
    // Only this insertion moves: a hook inserting in turn copies its own record.
    const bool deplacer = std::exchange(FDeplacerInsertion, false);
    const uint32_t numero = ProchainNumero();
    FHookRefusant = TParcoursHooks(*this).Refusant([&](THookXi* h) { return h->AvantInsertion(numero, ARecord); });
    if (FHookRefusant) {
        FDernierResultat = resultat_xi::InsertionRefusee;
        return 0;
    }
    OuvrirNiveauSiDemande();
    TArticleXi_* article = FAllocArticles->Nouveau(ARecord, deplacer);
    if (FNumerosLibres.Count() > 0) FNumerosLibres.RetirerPlusPetit();
    if (FTransactionCourante) {
        article->FTransaction = FTransactionCourante->TagCree();
        FTransactionCourante->FCrees.push_back(article);
    }
    PlacerArticle(numero, article);
    ++FNombreArticles;
    ++FChangements;
    TParcoursHooks(*this).Chacun([&](THookXi* h) { h->ApresInsertion(numero); });
    FDernierResultat = resultat_xi::Cree;
    return numero;
}

void TXi::PlacerArticle(uint32_t ANumero, const TArticleXi_* AArticle) {
    if (int32_t(ANumero) <= FArticles.Count())
        FArticles.SetVal(int32_t(ANumero) - 1, AArticle->FPlace);
    else
        FArticles.Append(AArticle->FPlace);
}

uint32_t TXi::InsererLotDeplace(void* const* ARecords, uint32_t ANombre, uint32_t& APremier) {
    APremier = FNombreArticles + 1;
    if (ANombre == 0 || EnTransaction() || FNumerosLibres.Count() > 0) return 0;
    uint32_t nombre = ANombre;
    TParcoursHooks parcours(*this);
    parcours.Refusant([&](THookXi* h) {
        nombre = std::min(nombre, h->AvantInsertionLot(APremier, ARecords, nombre));
        return nombre > 0;
    });
    if (nombre == 0) return 0;
    FHookRefusant = nullptr;
    uint32_t inseres = 0;
    // The hooks are told of the rows inserted, however many there are when an allocation fails.
    const auto terminer = [&] {
        FNombreArticles += inseres;
        FChangements += inseres;
        if (inseres > 0) parcours.Chacun([&](THookXi* h) { h->ApresInsertionLot(APremier, inseres); });
    };
    try {
        for (; inseres < nombre; ++inseres)
            PlacerArticle(APremier + inseres, FAllocArticles->Nouveau(ARecords[inseres], true));
    } catch (...) {
        terminer();
        throw;
    }
    terminer();
    FDernierResultat = resultat_xi::Cree;
    return inseres;
}

bool TXi::Remplacer(uint32_t ANumero, const void* ARecord) {
    FHookRefusant = nullptr;
    if (!Existe(ANumero)) {
        FDernierResultat = resultat_xi::RemplacementInexistant;
        return false;
    }
    TArticleXi_* article = Slot(ANumero);
    void* record = Enregistrement(article);
    // The hooks that the replacement does not concern (their key bytes stay equal) are
    // told neither before nor after; up to NbSautesMax of them are kept track of.
    constexpr size_t NbSautesMax = 8;
    THookXi* sautes[NbSautesMax];
    size_t nbSautes = 0;
    FHookRefusant = TParcoursHooks(*this).Refusant([&](THookXi* h) {
        if (nbSautes < NbSautesMax && h->CleInchangee(record, ARecord)) {
            sautes[nbSautes++] = h;
            return true;
        }
        return h->AvantRemplacement(ANumero, record, ARecord);
    });
    if (FHookRefusant) {
        FDernierResultat = resultat_xi::RemplacementRefuse;
        return false;
    }
    OuvrirNiveauSiDemande();
    if (TInfosTransaction* niveau = FTransactionCourante; niveau && !niveau->Possede(article)) {
        niveau->FBackups.push_back(FAllocBackups->Sauver(article));
        article->FTransaction = niveau->TagSauve();
    }
    CopierRecord(ARecord, record);
    ++FChangements;
    TParcoursHooks(*this).Chacun([&](THookXi* h) {
        if (std::find(sautes, sautes + nbSautes, h) == sautes + nbSautes) h->ApresRemplacement(ANumero);
    });
    FDernierResultat = resultat_xi::Fait;
    return true;
}

void TXi::LibererArticle(TArticleXi_* AArticle, TInfosTransaction* ANiveau) {
    if (!ANiveau) {
        FAllocArticles->Rendre(AArticle);
        return;
    }
    if (AArticle->FTransaction != ANiveau->TagCree()) {
        ANiveau->FRetires.push_back(AArticle);
        return;
    }
    // Created in this very level: it goes back now when it is the last created (with the
    // abandoned ones before it), else once the abandoned ones are half of the list.
    auto& crees = ANiveau->FCrees;
    if (crees.back() != AArticle) {
        FAllocArticles->Abandonner(AArticle);
        if (++ANiveau->FNbAbandonnes * 2 > crees.size()) CompacterCrees(*ANiveau);
        return;
    }
    crees.pop_back();
    FAllocArticles->Rendre(AArticle);
    while (!crees.empty() && crees.back()->FTransaction == TArticleXi_::TagAbandonne) {
        FAllocArticles->Rendre(crees.back());
        crees.pop_back();
        --ANiveau->FNbAbandonnes;
    }
}

void TXi::CompacterCrees(TInfosTransaction& ANiveau) {
    std::erase_if(ANiveau.FCrees, [this](TArticleXi_* a) {
        if (a->FTransaction != TArticleXi_::TagAbandonne) return false;
        FAllocArticles->Rendre(a);
        return true;
    });
    ANiveau.FNbAbandonnes = 0;
}

bool TXi::Retirer(uint32_t ANumero) {
    FHookRefusant = nullptr;
    if (!Existe(ANumero)) {
        FDernierResultat = resultat_xi::RetraitInexistant;
        return false;
    }
    TArticleXi_* article = Slot(ANumero);
    FHookRefusant =
        TParcoursHooks(*this).Refusant([&](THookXi* h) { return h->AvantRetrait(ANumero, Enregistrement(article)); });
    if (FHookRefusant) {
        FDernierResultat = resultat_xi::RetraitRefuse;
        return false;
    }
    OuvrirNiveauSiDemande();
    // The highest goes: the free numbers just below it go too, so that the logical count
    // falls to the next existing number.
    if (ANumero < NombreLogique())
        FNumerosLibres.Ajouter(ANumero);
    else
        FNumerosLibres.RetirerSuiteSous(ANumero);
    FArticles.SetVal(int32_t(ANumero) - 1, 0);
    ++FChangements;
    LibererArticle(article, FTransactionCourante);
    TParcoursHooks(*this).Chacun([&](THookXi* h) { h->ApresRetrait(ANumero); });
    --FNombreArticles;
    FDernierResultat = resultat_xi::Fait;
    return true;
}

void TXi::Vider() {
    OuvrirNiveauSiDemande();
    TParcoursHooks(*this).Chacun([](THookXi* h) { h->ViderHook(); });
    if (TInfosTransaction* niveau = FTransactionCourante) {
        // One pass: the articles of earlier levels stay alive until the level ends, those
        // created in this one go back with the level's created list.
        const int32_t cree = niveau->TagCree();
        for (int32_t i = 0; i < FArticles.Count(); ++i)
            if (const uint32_t place = FArticles.GetVal(i))
                if (TArticleXi_* a = ArticleEn(place); a->FTransaction != cree) niveau->FRetires.push_back(a);
        for (TArticleXi_* a : niveau->FCrees) FAllocArticles->Rendre(a);
        niveau->FCrees.clear();
        niveau->FNbAbandonnes = 0;
    } else {
        DetruireArticles();
    }
    FNumerosLibres.Clear();
    FArticles.Clear();
    FNombreArticles = 0;
    ++FChangements;
}

TXi* TXi::OuvrirTransaction() {
    ++FNbDebutsEnAttente;
    return this;
}
