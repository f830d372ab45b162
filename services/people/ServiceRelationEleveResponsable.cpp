#include "services/people/ServiceRelationEleveResponsable.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_LienParente.h"

#include <vector>

TLX_CLASS_IMPL(TServiceRelationEleveResponsable)

TXiRelationEleveResponsable* TServiceRelationEleveResponsable::Table() const {
    return Base()->XiRelationEleveResponsable();
}

void TServiceRelationEleveResponsable::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationEleveResponsable* t = Table();
    const TDeclarationService& d = IServiceRelationEleveResponsable::Declaration();
    EnregistrerService(d, TypesDeClientPersonnes,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationEleveResponsable", t},
                                                 {u"ATableauRelationsEleveResponsable", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ATableauEleves", b->XiEleve()},
                                                 {u"ANumerosEleves", b->XiEleve()},
                                                 {u"ANumeroResponsable", b->XiResponsable()},
                                                 {u"ATableauResponsables", b->XiResponsable()},
                                                 {u"ANumeroLienParente", b->XiLienParente()}},
                                                {{u"ARelationEleveResponsable", t}}));
}

TypeRelationEleveResponsable TServiceRelationEleveResponsable::Lire(uint32_t ANumero) const {
    TypeRelationEleveResponsable r;
    Table()->LireArticle(ANumero, r);
    return r;
}

void TServiceRelationEleveResponsable::ModifierChamp(
    uint32_t ANumero, const std::function<void(TypeRelationEleveResponsable&)>& AChangement) {
    ModifierLigneLue<TypeRelationEleveResponsable>(Table(), ANumero, AChangement);
}

ComPtr<IResultat> TServiceRelationEleveResponsable::Tableau(std::span<const uint32_t> ANumeros,
                                                            TypeOptionOperationTableau AOption,
                                                            const std::function<void(uint32_t)>& AOperation,
                                                            bool ASuppression) {
    return ExecuterTableau(Table(), ASuppression, ANumeros, AOption, CT_ToutesExceptions, AOperation);
}

// ---------------------------------------------------------------------------------------------
// Creation

void TServiceRelationEleveResponsable::CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable,
                                                      uint32_t& ANumeroCree) {
    ANumeroCree = Table()->CreerArticle(ARelationEleveResponsable);
}

void TServiceRelationEleveResponsable::Creer(uint32_t ANumeroEleve, uint32_t ANumeroResponsable,
                                             uint32_t AResponsableLegal, uint32_t& ANumeroCree) {
    VerifierReferenceObligatoire(Base()->XiEleve(), ANumeroEleve);
    VerifierReferenceObligatoire(Base()->XiResponsable(), ANumeroResponsable);
    TypeRelationEleveResponsable r{};
    Table()->RemplirRelationDeRang(r, ANumeroEleve, ANumeroResponsable, AResponsableLegal);
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationEleveResponsable::CreerAvecInfosComplet(
    uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t ANumeroLienParente,
    bool ADestinataireBulletin, bool ADestinataireInfosEleve, bool ADestinataireInfosProfesseur,
    bool ADestinataireInfosRencontre, uint32_t AResponsableLegal, uint32_t& ANumeroCree) {
    TypeRelationEleveResponsable r{};
    Table()->RemplirArticleDefaut(r);
    r.NumeroEleve = ANumeroEleve;
    r.NumeroResponsable = ANumeroResponsable;
    r.NumeroLienParente = ANumeroLienParente;
    r.DestinataireBulletin = ADestinataireBulletin;
    r.DestinataireInfosEleve = ADestinataireInfosEleve;
    r.DestinataireInfosProfesseur = ADestinataireInfosProfesseur;
    r.DestinataireInfosRencontre = ADestinataireInfosRencontre;
    r.ResponsableLegal = AResponsableLegal;
    CreerSurModele(r, ANumeroCree);
}

// ---------------------------------------------------------------------------------------------
// Setters

void TServiceRelationEleveResponsable::ModifierSurModele(
    uint32_t ANumeroRelationEleveResponsable, TypeRelationEleveResponsable& ARelationEleveResponsable) {
    ARelationEleveResponsable.Ident = Lire(ANumeroRelationEleveResponsable).Ident;
    Table()->ModifierArticle(ANumeroRelationEleveResponsable, ARelationEleveResponsable);
}

#define TLX_DRAPEAU_RELATION(Operation, Champ, Verifier)                                                     \
    void TServiceRelationEleveResponsable::Operation(uint32_t ANumeroRelationEleveResponsable,               \
                                                     bool AValeur) {                                         \
        if (Verifier) VerifierModificationAutorisee(Table(), ANumeroRelationEleveResponsable);               \
        ModifierChamp(ANumeroRelationEleveResponsable,                                                       \
                      [&](TypeRelationEleveResponsable& r) { r.Champ = AValeur; });                          \
    }                                                                                                        \
    ComPtr<IResultat> TServiceRelationEleveResponsable::Operation##Tableau(                                  \
        std::span<const uint32_t> ATableauRelationsEleveResponsable, bool AValeur,                           \
        TypeOptionOperationTableau AOption) {                                                                \
        return Tableau(ATableauRelationsEleveResponsable, AOption,                                           \
                       [&](uint32_t n) { Operation(n, AValeur); });                                          \
    }
TLX_DRAPEAU_RELATION(ModifierDestinataireBulletin, DestinataireBulletin, false)
TLX_DRAPEAU_RELATION(ModifierDestinataireInfosEleve, DestinataireInfosEleve, false)
TLX_DRAPEAU_RELATION(ModifierDestinataireInfosProfesseur, DestinataireInfosProfesseur, false)
TLX_DRAPEAU_RELATION(ModifierDestinataireInfosRencontre, DestinataireInfosRencontre, true)
TLX_DRAPEAU_RELATION(ModifierAccesEspaceParents, AccesEspaceParents, false)
#undef TLX_DRAPEAU_RELATION

void TServiceRelationEleveResponsable::ModifierLienParente(uint32_t ANumeroRelationEleveResponsable,
                                                           uint32_t ANumeroLienParente) {
    VerifierReferenceOuZero(Base()->XiLienParente(), ANumeroLienParente);
    ModifierChamp(ANumeroRelationEleveResponsable,
                  [&](TypeRelationEleveResponsable& r) { r.NumeroLienParente = ANumeroLienParente; });
}
ComPtr<IResultat> TServiceRelationEleveResponsable::ModifierLienParenteTableau(
    std::span<const uint32_t> ATableauRelationsEleveResponsable, uint32_t ANumeroLienParente,
    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauRelationsEleveResponsable, AOption,
                   [&](uint32_t n) { ModifierLienParente(n, ANumeroLienParente); });
}

void TServiceRelationEleveResponsable::ModifierResponsableLegal(uint32_t ANumeroRelationEleveResponsable,
                                                                uint32_t AResponsableLegal) {
    ModifierChamp(ANumeroRelationEleveResponsable,
                  [&](TypeRelationEleveResponsable& r) { r.ResponsableLegal = AResponsableLegal; });
}
ComPtr<IResultat> TServiceRelationEleveResponsable::ModifierResponsableLegalTableau(
    std::span<const uint32_t> ATableauRelationsEleveResponsable, uint32_t AResponsableLegal,
    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauRelationsEleveResponsable, AOption,
                   [&](uint32_t n) { ModifierResponsableLegal(n, AResponsableLegal); });
}

void TServiceRelationEleveResponsable::ModifierResponsable(uint32_t ANumeroRelationEleveResponsable,
                                                           uint32_t ANumeroResponsable) {
    VerifierModificationAutorisee(Table(), ANumeroRelationEleveResponsable);
    ModifierChamp(ANumeroRelationEleveResponsable,
                  [&](TypeRelationEleveResponsable& r) { r.NumeroResponsable = ANumeroResponsable; });
}

// ---------------------------------------------------------------------------------------------
// Legal guardians exchanged

void TServiceRelationEleveResponsable::PermuterResponsablesLegaux(uint32_t ANumeroEleve,
                                                                  uint32_t AResponsableLegal1,
                                                                  uint32_t AResponsableLegal2) {
    TXiRelationEleveResponsable* t = Table();
    const uint32_t l1 = t->ChercherRelationDeRangLegal(ANumeroEleve, AResponsableLegal1);
    const uint32_t l2 = t->ChercherRelationDeRangLegal(ANumeroEleve, AResponsableLegal2);
    VerifierReferenceObligatoire(t, l1);
    VerifierReferenceObligatoire(t, l2);
    TypeRelationEleveResponsable r1 = Lire(l1), r2 = Lire(l2);
    EnTransaction([&] {
        t->Supprimer(l1);
        t->Supprimer(l2);
        r1.ResponsableLegal = AResponsableLegal2;
        r2.ResponsableLegal = AResponsableLegal1;
        t->CreerArticle(r1);
        t->CreerArticle(r2);
    });
}

ComPtr<IResultat> TServiceRelationEleveResponsable::PermuterResponsablesLegauxDesEleves(
    std::span<const uint32_t> ANumerosEleves, uint32_t AResponsableLegal1, uint32_t AResponsableLegal2,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableau(
        Base()->XiEleve(), false, ANumerosEleves, AOption, CT_ToutesExceptions,
        [&](uint32_t n) { PermuterResponsablesLegaux(n, AResponsableLegal1, AResponsableLegal2); });
}

// ---------------------------------------------------------------------------------------------
// Recipients and web access recomputed

bool TServiceRelationEleveResponsable::DestinataireComplet(const TypeRelationEleveResponsable& ALien) const {
    if (ALien.ResponsableLegal == 1) return true;
    if (ALien.ResponsableLegal != 2) return false;
    const uint32_t premier = Table()->ResponsableLegal1(ALien.NumeroEleve);
    return premier == 0 || Base()->XiResponsable()->AdresseDifferente(premier, ALien.NumeroResponsable);
}

void TServiceRelationEleveResponsable::ReinitialiserDestinataires(const std::set<uint32_t>* ALiens,
                                                                  const std::set<uint32_t>* AResponsables) {
    TBaseXiBrv* b = Base();
    TXiResponsable* responsables = b->XiResponsable();
    std::vector<uint32_t> a, e, bb, f;
    std::set<uint32_t> r, d;
    for (uint32_t n : Table()->TousLesNumeros()) {
        const TypeRelationEleveResponsable l = Lire(n);
        if (l.ResponsableLegal != 1 && l.ResponsableLegal != 2) continue;
        bool recoit = false;
        if (DestinataireComplet(l)) {
            a.push_back(n);
            e.push_back(n);
            r.insert(l.NumeroResponsable);
            recoit = true;
        } else {
            bb.push_back(n);
            if (b->XiEleve()->AvecRencontresSepareesDesResponsables(l.NumeroEleve)) {
                e.push_back(n);
                recoit = true;
            } else {
                f.push_back(n);
            }
        }
        if (recoit && !responsables->AvecCourrierPapierAutorise(l.NumeroResponsable))
            d.insert(l.NumeroResponsable);
    }
    std::vector<uint32_t> r2;
    for (uint32_t g : responsables->TousLesNumeros())
        if (!r.count(g)) r2.push_back(g);

    auto liens = [&](const std::vector<uint32_t>& AEnsemble) {
        if (!ALiens) return AEnsemble;
        std::vector<uint32_t> v;
        for (uint32_t n : AEnsemble)
            if (ALiens->count(n)) v.push_back(n);
        return v;
    };
    auto gardiens = [&](auto&& AEnsemble) {
        std::vector<uint32_t> v;
        for (uint32_t g : AEnsemble)
            if (!AResponsables || AResponsables->count(g)) v.push_back(g);
        return v;
    };
    a = liens(a);
    e = liens(e);
    bb = liens(bb);
    f = liens(f);
    const std::vector<uint32_t> rv = gardiens(r), r2v = gardiens(r2), dv = gardiens(d);

    auto generales = [&](const std::vector<uint32_t>& AGardiens, bool AValeur) {
        AppelerSiReferencants<IServiceResponsable>(*this, AGardiens, [&](IServiceResponsable* s) {
            s->ModifierDestinataireInfosGeneralesTableau(AGardiens, AValeur, OOT_ContinuerSiErreur);
        });
    };
    EnTransaction([&] {
        if (!a.empty()) {
            ModifierDestinataireBulletinTableau(a, true, OOT_ContinuerSiErreur);
            ModifierDestinataireInfosEleveTableau(a, true, OOT_ContinuerSiErreur);
            generales(rv, true);
        }
        if (!e.empty()) ModifierDestinataireInfosRencontreTableau(e, true, OOT_ContinuerSiErreur);
        AppelerSiReferencants<IServiceResponsable>(*this, dv, [&](IServiceResponsable* s) {
            s->ModifierAutorisationCourrierPapierTableau(dv, true, OOT_ContinuerSiErreur);
        });
        if (!bb.empty()) {
            ModifierDestinataireBulletinTableau(bb, false, OOT_ContinuerSiErreur);
            ModifierDestinataireInfosEleveTableau(bb, false, OOT_ContinuerSiErreur);
            generales(r2v, false);
        }
        if (!f.empty()) ModifierDestinataireInfosRencontreTableau(f, false, OOT_ContinuerSiErreur);
    });
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesBulletinRencontresEtInfosEleve() {
    ReinitialiserDestinataires(nullptr, nullptr);
}

void TServiceRelationEleveResponsable::
    ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
        std::span<const uint32_t> ATableauEleves) {
    std::set<uint32_t> liens, gardiens;
    for (uint32_t eleve : ATableauEleves)
        for (uint32_t n : Table()->NumerosRelationsDeLEleve(eleve)) {
            const TypeRelationEleveResponsable l = Lire(n);
            if (l.ResponsableLegal == 0) continue;
            liens.insert(n);
            gardiens.insert(l.NumeroResponsable);
        }
    ReinitialiserDestinataires(&liens, &gardiens);
}

void TServiceRelationEleveResponsable::
    ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
        std::span<const uint32_t> ATableauResponsables) {
    std::set<uint32_t> liens, gardiens(ATableauResponsables.begin(), ATableauResponsables.end());
    for (uint32_t g : ATableauResponsables)
        for (uint32_t n : Table()->NumerosRelationsDuResponsable(g)) liens.insert(n);
    ReinitialiserDestinataires(&liens, &gardiens);
}

void TServiceRelationEleveResponsable::ReinitialiserAccesEspaceParents() {
    std::vector<uint32_t> avec, sans;
    for (uint32_t n : Table()->TousLesNumeros()) (DestinataireComplet(Lire(n)) ? avec : sans).push_back(n);
    EnTransaction([&] {
        if (!avec.empty()) ModifierAccesEspaceParentsTableau(avec, true, OOT_ContinuerSiErreur);
        if (!sans.empty()) ModifierAccesEspaceParentsTableau(sans, false, OOT_ContinuerSiErreur);
    });
}

// ---------------------------------------------------------------------------------------------
// Deletion

void TServiceRelationEleveResponsable::Supprimer(uint32_t ANumeroRelationEleveResponsable) {
    VerifierReferenceObligatoire(Table(), ANumeroRelationEleveResponsable);
    Table()->Supprimer(ANumeroRelationEleveResponsable);
}

ComPtr<IResultat> TServiceRelationEleveResponsable::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsEleveResponsable, TypeOptionOperationTableau AOption) {
    return Tableau(
        ATableauRelationsEleveResponsable, AOption, [&](uint32_t n) { Supprimer(n); }, true);
}
