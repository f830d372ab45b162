#include "services/marks/ServiceJeuCoefficient.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationEleveJeuCoefficient.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TServiceJeuCoefficient)

void TServiceJeuCoefficient::DeclarerProxies() {
    const TDeclarationService& d = IServiceJeuCoefficient::Declaration();
    TBaseXiBrv* b = Base();
    TXiJeuCoefficient* t = b->XiJeuCoefficient();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d, {{u"ANumeroJeuCoefficient", t},
                                                    {u"ANumeroCree", t},
                                                    {u"ANumeroClasse", b->XiClasse()},
                                                    {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()}},
                                                {}));
}

void TServiceJeuCoefficient::Creer(uint32_t ANumeroClasse, const String& ALibelle, uint32_t ANumeroPeriodeNotation,
                                   uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiClasse(), ANumeroClasse);
    VerifierReferenceObligatoire(b->XiPeriodeNotation(), ANumeroPeriodeNotation);
    TypeJeuCoefficient j{};
    b->XiJeuCoefficient()->RemplirArticleDefaut(j);
    j.NumeroClasse = ANumeroClasse;
    j.Libelle = ALibelle;
    // The official periods share the first one's sets, which is where the class's sets are
    // looked for: a set kept on another official period would never be found.
    uint32_t periode = ANumeroPeriodeNotation;
    b->XiPeriodeNotation()->PeriodeDeReference(periode);
    j.NumeroPeriodeNotation = periode;
    ANumeroCree = b->XiJeuCoefficient()->CreerArticle(j);
}

void TServiceJeuCoefficient::ModifierLibelle(uint32_t ANumeroJeuCoefficient, const String& ALibelle) {
    ModifierLigneLue<TypeJeuCoefficient>(Base()->XiJeuCoefficient(), ANumeroJeuCoefficient,
                                         [&](TypeJeuCoefficient& j) { j.Libelle = ALibelle; });
}

void TServiceJeuCoefficient::Supprimer(uint32_t ANumeroJeuCoefficient) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiJeuCoefficient(), ANumeroJeuCoefficient);
    EnTransaction([&] {
        const std::vector<uint32_t> eleves = b->XiRelationEleveJeuCoefficient()->RelationsDuJeu(ANumeroJeuCoefficient);
        if (!eleves.empty()) {
            ComPtr<IServiceRelationEleveJeuCoefficient> s = Fournisseur<IServiceRelationEleveJeuCoefficient>();
            for (uint32_t l : eleves) s->Supprimer(l);
        }
        const std::vector<uint32_t> coefficients = b->XiCoefficientGeneral()->CoefficientsDuJeu(ANumeroJeuCoefficient);
        if (!coefficients.empty()) {
            ComPtr<IServiceCoefficientGeneral> s = Fournisseur<IServiceCoefficientGeneral>();
            for (uint32_t c : coefficients) s->Supprimer(c);
        }
        b->XiJeuCoefficient()->Supprimer(ANumeroJeuCoefficient);
    });
}
