#include "services/courses/ServiceContrainteMatiereClasse.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <algorithm>
#include <set>

namespace {

bool EstOrienteeContrainteMatiere(TypeIncompatibiliteMatiereClasse K) {
    return K == SuccessionInterdite || K == OrdreHebdo || K == SuccessionImposee;
}

void VerifierValeursContrainteMatiere(TypeIncompatibiliteMatiereClasse K, uint32_t AMaxHeures,
                                      TypeGenreSuccessionImposee AGenre) {
    if ((AMaxHeures != 0 && K != MaxHDemiJournee && K != MaxHJournee) ||
        (AGenre != gsiAucune && K != SuccessionImposee))
        throw EArgumentInvalide(u"Valeur de la contrainte incompatible avec le type de contrainte");
}

} // namespace

TLX_CLASS_IMPL(TServiceContrainteMatiereClasse)

bool TServiceContrainteMatiereClasse::IncompatibiliteIncoherente(TypeIncompatibiliteMatiereClasse ANouveau,
                                                                 TypeIncompatibiliteMatiereClasse AExistant) {
    constexpr auto bit = [](TypeIncompatibiliteMatiereClasse K) { return uint16_t(1u << unsigned(K)); };
    // For each new kind, in the order of the kinds, the existing kinds it removes.
    static constexpr uint16_t retirees[] = {
        uint16_t(bit(MemeJournee) | bit(DeuxJours) | bit(SuccessionInterdite) | bit(MaxHDemiJournee) | bit(Rien)),
        uint16_t(bit(MemeDemiJournee) | bit(DeuxJours) | bit(SuccessionInterdite) | bit(MaxHDemiJournee) |
                 bit(MaxHJournee) | bit(Rien)),
        uint16_t(bit(MemeDemiJournee) | bit(MemeJournee) | bit(SuccessionInterdite) | bit(MaxHDemiJournee) |
                 bit(MaxHJournee) | bit(SuccessionImposee) | bit(Rien)),
        uint16_t(bit(MemeDemiJournee) | bit(MemeJournee) | bit(DeuxJours) | bit(Rien)),
        uint16_t(bit(MemeDemiJournee) | bit(MemeJournee) | bit(DeuxJours) | bit(Rien)),
        uint16_t(bit(MemeJournee) | bit(DeuxJours) | bit(Rien)),
        bit(SuccessionImposee),
        uint16_t(bit(DeuxJours) | bit(OrdreHebdo)),
        0};
    const unsigned n = unsigned(ANouveau);
    return n < std::size(retirees) && unsigned(AExistant) < 16 && (retirees[n] & bit(AExistant)) != 0;
}

void TServiceContrainteMatiereClasse::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiContrainteMatiereClasse();
    EnregistrerService(IServiceContrainteMatiereClasse::Declaration(), 10,
                       {{u"CreerSurModele", u"AContrainteMatiereClasse", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierMaxHeures", u"ANumeroContrainteMatiereClasse", t},
                        {u"ModifierGenreSuccessionImposee", u"ANumeroContrainteMatiereClasse", t},
                        {u"Supprimer", u"ANumeroContrainteMatiereClasse", t},
                        {u"SupprimerTableau", u"ATableauContraintes.Elements", t},
                        {u"Creer", u"ANumeroClasse", b->XiClasse()},
                        {u"InitialiserDeLaClasse", u"ANumeroClasse", b->XiClasse()},
                        {u"Creer", u"ANumeroMatiere1", b->XiMatiere()},
                        {u"Creer", u"ANumeroMatiere2", b->XiMatiere()},
                        {u"Initialiser", u"ANumeroMatiere1", b->XiMatiere()},
                        {u"Initialiser", u"ANumeroMatiere2", b->XiMatiere()}});
}

void TServiceContrainteMatiereClasse::CreerSurModele(TypeContrainteMatiereClasse& AContrainteMatiereClasse,
                                                     uint32_t& ANumeroCree) {
    VerifierValeursContrainteMatiere(AContrainteMatiereClasse.Incompatibilite, AContrainteMatiereClasse.MaxHeures,
                                     AContrainteMatiereClasse.GenreSuccessionImposee);
    ANumeroCree = Base()->XiContrainteMatiereClasse()->CreerArticle(AContrainteMatiereClasse);
}

void TServiceContrainteMatiereClasse::Creer(uint32_t C, uint32_t A, uint32_t B, TypeIncompatibiliteMatiereClasse K,
                                            uint32_t H, TypeGenreSuccessionImposee G, bool ASupprimerIncoherence,
                                            bool AUniquementSiPossible, uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    if (AUniquementSiPossible && Base()->XiContrainteMatiereClasse()->ExisteContrainte(C, A, B, SuccessionInterdite))
        return;
    EnTransaction(
        [&] { CreerDansTransaction(C, A, B, K, H, G, ASupprimerIncoherence, AUniquementSiPossible, ANumeroCree); });
}

void TServiceContrainteMatiereClasse::CreerDansTransaction(uint32_t C, uint32_t A, uint32_t B,
                                                           TypeIncompatibiliteMatiereClasse K, uint32_t H,
                                                           TypeGenreSuccessionImposee G, bool ASupprimerIncoherence,
                                                           bool AUniquementSiPossible, uint32_t& ANumeroCree) {
    TXiContrainteMatiereClasse* t = Base()->XiContrainteMatiereClasse();
    ANumeroCree = 0;
    if (AUniquementSiPossible && t->ExisteContrainte(C, A, B, SuccessionInterdite)) return;
    VerifierValeursContrainteMatiere(K, H, G);
    if (K == OrdreHebdo && A == B)
        throw EArgumentInvalide(u"OrdreHebdo ne peut s'appliquer qu'à deux matières distinctes");
    if (K == SuccessionImposee && A != B)
        throw EArgumentInvalide(u"SuccessionImposee s'applique nécessairement à des matières identiques");
    if (ASupprimerIncoherence) {
        std::set<uint32_t> incoherentes;
        uint32_t n = 0;
        for (int e = int(MemeDemiJournee); e <= int(Rien); ++e)
            if (IncompatibiliteIncoherente(K, TypeIncompatibiliteMatiereClasse(e)) &&
                t->ChercherContrainte(C, A, B, TypeIncompatibiliteMatiereClasse(e), n))
                incoherentes.insert(n);
        if (K == OrdreHebdo && t->ChercherContrainte(C, B, A, OrdreHebdo, n)) incoherentes.insert(n);
        if (!incoherentes.empty())
            SupprimerTableau(std::vector<uint32_t>(incoherentes.begin(), incoherentes.end()), true,
                             OOT_AnnulerSiErreur);
    }
    if (!t->ExisteContrainte(C, A, B, K)) {
        TypeContrainteMatiereClasse r{};
        t->RemplirArticleDefaut(r);
        r.NumeroClasse = C;
        r.NumeroMatiere1 = A;
        r.NumeroMatiere2 = B;
        r.Incompatibilite = K;
        r.MaxHeures = H;
        r.GenreSuccessionImposee = G;
        ANumeroCree = t->CreerArticle(r);
    }
    if (A != B && !EstOrienteeContrainteMatiere(K) && !t->ExisteContrainte(C, B, A, K)) {
        uint32_t miroir = 0;
        CreerDansTransaction(C, B, A, K, H, G, ASupprimerIncoherence, AUniquementSiPossible, miroir);
    }
}

void TServiceContrainteMatiereClasse::ModifierAvecSymetrique(
    uint32_t ANumero, const std::function<void(TypeContrainteMatiereClasse&)>& AChangement) {
    TXiContrainteMatiereClasse* t = Base()->XiContrainteMatiereClasse();
    TypeContrainteMatiereClasse r;
    t->LireArticle(ANumero, r);
    EnTransaction([&] {
        uint32_t miroir = 0;
        const bool avecMiroir = t->ExisteContrainteSymetrique(r, miroir);
        AChangement(r);
        t->ModifierArticle(ANumero, r);
        if (avecMiroir) {
            TypeContrainteMatiereClasse m;
            t->LireArticle(miroir, m);
            AChangement(m);
            t->ModifierArticle(miroir, m);
        }
    });
}

void TServiceContrainteMatiereClasse::ModifierMaxHeures(uint32_t ANumeroContrainteMatiereClasse, uint32_t AMaxHeures) {
    ModifierAvecSymetrique(ANumeroContrainteMatiereClasse,
                           [&](TypeContrainteMatiereClasse& r) { r.MaxHeures = AMaxHeures; });
}

void TServiceContrainteMatiereClasse::ModifierGenreSuccessionImposee(uint32_t ANumeroContrainteMatiereClasse,
                                                                     TypeGenreSuccessionImposee AGenreSuccessionImposee) {
    ModifierAvecSymetrique(ANumeroContrainteMatiereClasse,
                           [&](TypeContrainteMatiereClasse& r) { r.GenreSuccessionImposee = AGenreSuccessionImposee; });
}

void TServiceContrainteMatiereClasse::Initialiser(uint32_t A, uint32_t B, TypeIncompatibiliteMatiereClasse K) {
    TBaseXiBrv* b = Base();
    // The default (empty) subject is the one its table keeps from changes.
    if (A != 0 && A == B && !b->XiMatiere()->EstModifiable(A)) return;
    EnTransaction([&] {
        uint32_t n = 0;
        Creer(0, A, B, K, 0, gsiAucune, false, false, n);
        std::vector<uint32_t> classes;
        b->XiClasse()->TousLesNumeros(classes);
        for (uint32_t c : classes)
            if (b->XiClasse()->EstModifiable(c)) Creer(c, A, B, K, 0, gsiAucune, true, true, n);
    });
}

void TServiceContrainteMatiereClasse::Reinitialiser() {
    EnTransaction([&] {
        SupprimerToutes(OOT_AnnulerSiErreur);
        std::vector<uint32_t> matieres;
        Base()->XiMatiere()->TousLesNumeros(matieres);
        for (uint32_t s : matieres) Initialiser(s, s, MemeJournee);
    });
}

void TServiceContrainteMatiereClasse::InitialiserDeLaClasse(uint32_t ANumeroClasse) {
    TXiClasse* classes = Base()->XiClasse();
    if (ANumeroClasse != 0) classes->VerifierArticle(ANumeroClasse, false);
    if (ANumeroClasse != 0 && !classes->EstModifiable(ANumeroClasse)) LeverArticleParDefaut(classes);
    TXiContrainteMatiereClasse* t = Base()->XiContrainteMatiereClasse();
    EnTransaction([&] {
        for (uint32_t g : t->ContraintesDeLaClasse(0)) {
            TypeContrainteMatiereClasse r;
            if (!t->TryLireArticle(g, r)) continue;
            uint32_t n = 0;
            CreerDansTransaction(ANumeroClasse, r.NumeroMatiere1, r.NumeroMatiere2, r.Incompatibilite, r.MaxHeures,
                                 r.GenreSuccessionImposee, true, true, n);
        }
    });
}

void TServiceContrainteMatiereClasse::Supprimer(uint32_t ANumeroContrainteMatiereClasse, bool ASupprimerSymetrique) {
    TXiContrainteMatiereClasse* t = Base()->XiContrainteMatiereClasse();
    TypeContrainteMatiereClasse r;
    t->LireArticle(ANumeroContrainteMatiereClasse, r);
    EnTransaction([&] {
        uint32_t miroir = 0;
        if (ASupprimerSymetrique && t->ExisteContrainteSymetrique(r, miroir)) Supprimer(miroir, false);
        const std::vector<uint32_t> violations =
            Base()->XiViolation()->NumerosViolationsDeContrainteMatiere(ANumeroContrainteMatiereClasse);
        if (!violations.empty()) {
            ComPtr<IServiceViolation> service;
            GetServiceDeListe(GetListeProxiesServices(), service);
            for (uint32_t v : violations) service->Supprimer(v);
        }
        t->Supprimer(ANumeroContrainteMatiereClasse);
    });
}

ComPtr<IResultat> TServiceContrainteMatiereClasse::SupprimerTableau(std::span<const uint32_t> ATableauContraintes,
                                                                    bool ASupprimerSymetrique,
                                                                    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiContrainteMatiereClasse(), true, ATableauContraintes, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n, ASupprimerSymetrique); }, false);
    });
    return r;
}

ComPtr<IResultat> TServiceContrainteMatiereClasse::SupprimerToutes(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> toutes;
    Base()->XiContrainteMatiereClasse()->TousLesNumeros(toutes);
    return SupprimerTableau(toutes, false, AOption);
}
