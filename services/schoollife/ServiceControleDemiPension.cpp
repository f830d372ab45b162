#include "services/schoollife/ServiceControleDemiPension.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"

TLX_CLASS_IMPL(TServiceControleDemiPension)

namespace {

// The meal a caller names by its ordinal: 0 lunch, 1 dinner; any other would index past the row's
// two meals.
TypeGenreRepasEleve RepasDuControleDemiPension(uint32_t AGenreRepas) {
    if (AGenreRepas > uint32_t(RepasSoir)) TServiceBrivel::LeverContexteIncorrect();
    return TypeGenreRepasEleve(AGenreRepas);
}

} // namespace

void TServiceControleDemiPension::DeclarerProxies() {
    TXiControleDemiPension* t = Base()->XiControleDemiPension();
    const TDeclarationService& d = IServiceControleDemiPension::Declaration();
    EnregistrerService(
        d, TypesDeClientVieScolaire,
        ParametresArticlesParNom(d, {{u"ANumeroControleDemiPension", t}, {u"ANumeroCree", t}}, {}));
}

template <class F>
void TServiceControleDemiPension::ModifierControle(uint32_t ANumero, uint32_t AGenreRepas, F&& AChangement) {
    const TypeGenreRepasEleve g = RepasDuControleDemiPension(AGenreRepas);
    ModifierLigneLue<TypeControleDemiPension>(Base()->XiControleDemiPension(), ANumero,
                                              [&](TypeControleDemiPension& c) { AChangement(c, g); });
}

void TServiceControleDemiPension::Creer(const TDateTime& ADate, const TDateTime& AHeure, bool AVerrouille,
                                        uint32_t AGenreRepas, uint32_t ANbrInscrits, uint32_t ANbrAPreparer,
                                        uint32_t ANbrAPreparerSup, uint32_t ANbrServis,
                                        uint32_t ANbrServisSup, uint32_t& ANumeroCree) {
    const TypeGenreRepasEleve g = RepasDuControleDemiPension(AGenreRepas);
    TXiControleDemiPension* t = Base()->XiControleDemiPension();
    TypeControleDemiPension c{};
    t->RemplirArticleDefaut(c);
    c.Date = ADate;
    c.Heure = AHeure;
    c.Verrouille[g] = AVerrouille;
    c.NombreInscrits[g] = ANbrInscrits;
    c.NombreRepasAPreparer[g] = ANbrAPreparer;
    c.NombreRepasAPreparerSup[g] = ANbrAPreparerSup;
    c.NombreRepasServis[g] = ANbrServis;
    c.NombreRepasServisSup[g] = ANbrServisSup;
    ANumeroCree = t->CreerArticle(c);
}

void TServiceControleDemiPension::Modifier(uint32_t N, uint32_t AGenreRepas, uint32_t ANbrInscrits,
                                           uint32_t ANbrAbsents, uint32_t ANbrAPreparer, uint32_t ANbrServis,
                                           uint32_t ANbrServisSup) {
    ModifierControle(N, AGenreRepas, [&](TypeControleDemiPension& c, TypeGenreRepasEleve g) {
        c.NombreInscrits[g] = ANbrInscrits;
        c.NombreAbsentsPrevus[g] = ANbrAbsents;
        c.NombreRepasAPreparer[g] = ANbrAPreparer;
        c.NombreRepasServis[g] = ANbrServis;
        c.NombreRepasServisSup[g] = ANbrServisSup;
    });
}

void TServiceControleDemiPension::ModifierNombreRepasAPreparerDemiPension(uint32_t N, uint32_t ANombre,
                                                                          uint32_t AGenreRepas) {
    ModifierControle(N, AGenreRepas, [&](TypeControleDemiPension& c, TypeGenreRepasEleve g) {
        c.NombreRepasAPreparer[g] = ANombre;
    });
}
void TServiceControleDemiPension::ModifierNombreRepasAPreparerSupDemiPension(uint32_t N, uint32_t ANombre,
                                                                             uint32_t AGenreRepas) {
    ModifierControle(N, AGenreRepas, [&](TypeControleDemiPension& c, TypeGenreRepasEleve g) {
        c.NombreRepasAPreparerSup[g] = ANombre;
    });
}
void TServiceControleDemiPension::ModifierNombreRepasServisDemiPension(uint32_t N, uint32_t ANombre,
                                                                       uint32_t AGenreRepas) {
    ModifierControle(N, AGenreRepas, [&](TypeControleDemiPension& c, TypeGenreRepasEleve g) {
        c.NombreRepasServis[g] = ANombre;
    });
}
void TServiceControleDemiPension::ModifierNombreRepasServisSupDemiPension(uint32_t N, uint32_t ANombre,
                                                                          uint32_t AGenreRepas) {
    ModifierControle(N, AGenreRepas, [&](TypeControleDemiPension& c, TypeGenreRepasEleve g) {
        c.NombreRepasServisSup[g] = ANombre;
    });
}

void TServiceControleDemiPension::ModifierVerrouillageDemiPension(
    uint32_t N, bool AVerrouille, uint32_t AGenreRepas, const TDateTime& AHeure, uint32_t ANbrInscrits,
    uint32_t ANbrAPreparer, uint32_t ANbrServis) {
    ModifierControle(N, AGenreRepas, [&](TypeControleDemiPension& c, TypeGenreRepasEleve g) {
        c.Verrouille[g] = AVerrouille;
        c.Heure = AHeure;
        c.NombreInscrits[g] = ANbrInscrits;
        c.NombreRepasAPreparer[g] = ANbrAPreparer;
        c.NombreRepasServis[g] = ANbrServis;
    });
}

void TServiceControleDemiPension::GererSurModificationGenreAbsenceRepasALaDate(
    TypeGenreRepasEleve AGenreRepas, const TDateTime& ADate, const TypeSetEtatAbsenceRepas& AOldSet,
    const TypeSetEtatAbsenceRepas& ANewSet) {
    const uint32_t g = uint32_t(RepasDuControleDemiPension(uint32_t(AGenreRepas)));
    TXiControleDemiPension* t = Base()->XiControleDemiPension();
    const uint32_t n = t->ControleDuJour(ADate);
    if (n == 0) return;
    EnTransaction([&] {
        TypeControleDemiPension c{};
        t->LireArticle(n, c);
        const auto change = [](const TypeSetEtatAbsenceRepas& AAvant, const TypeSetEtatAbsenceRepas& AApres,
                               TypeEtatAbsenceRepas AEtat) {
            return int(AAvant.Contains(AEtat)) - int(AApres.Contains(AEtat));
        };
        // A state lost gives a meal back, a state gained takes one, never below 0.
        const auto compte = [](uint32_t ANombre, int ASens) -> uint32_t {
            if (ASens > 0) return ANombre + 1;
            if (ASens < 0 && ANombre > 0) return ANombre - 1;
            return ANombre;
        };
        const int prevu = change(AOldSet, ANewSet, EAR_Prevue);
        if (!c.Verrouille[AGenreRepas] && prevu != 0)
            ModifierNombreRepasAPreparerDemiPension(n, compte(c.NombreRepasAPreparer[AGenreRepas], prevu), g);
        const int effectif = change(AOldSet, ANewSet, EAR_Effective);
        if (effectif != 0)
            ModifierNombreRepasServisDemiPension(n, compte(c.NombreRepasServis[AGenreRepas], effectif), g);
    });
}

void TServiceControleDemiPension::Supprimer(uint32_t N) {
    Base()->XiControleDemiPension()->VerifierArticle(N, false);
    Base()->XiControleDemiPension()->Supprimer(N);
}
