#include "services/subjects/ServiceDiscipline.h"

#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesMatieresMEF.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/common/ServicesBase.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationIPRDiscipline.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceDiscipline)

void TServiceDiscipline::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiDiscipline();
    EnregistrerService(IServiceDiscipline::Declaration(), 10,
                       {{u"CreerSurModele", u"ADiscipline", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierNom", u"ANumeroDiscipline", t},
                        {u"ModifierDisciplineGEP", u"ANumeroDiscipline", t},
                        {u"ModifierDisciplineGEP", u"ANumeroDisciplineGEP", b->XiDisciplineGEP()},
                        {u"ModifierDisciplineGEPTableau", u"ATableauDisciplines.Elements", t},
                        {u"ModifierDisciplineGEPTableau", u"ANumeroDisciplineGEP", b->XiDisciplineGEP()},
                        {u"ModifierLibelle", u"ANumeroDiscipline", t},
                        {u"Supprimer", u"ANumeroDiscipline", t},
                        {u"SupprimerTableau", u"ATableauDisciplines.Elements", t}});
    EnregistrerServiceLocal(IServiceIntegriteDiscipline::IID);
}

void TServiceDiscipline::CreerSurModele(TypeDiscipline& ADiscipline, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiDiscipline()->CreerArticle(ADiscipline);
}

void TServiceDiscipline::Creer(const String& ANom, const String& ALibelle, uint32_t& ANumeroCree) {
    TypeDiscipline d{};
    Base()->XiDiscipline()->RemplirArticleDefaut(d);
    d.Nom = ANom;
    d.Libelle = ALibelle;
    CreerSurModele(d, ANumeroCree);
}

namespace {

template <class F>
void ReecrireDiscipline(TXiDiscipline* ATable, uint32_t ANumero, F&& AModifier) {
    TypeDiscipline d;
    ATable->LireArticle(ANumero, d);
    AModifier(d);
    ATable->ModifierArticle(ANumero, d);
}

} // namespace

void TServiceDiscipline::ModifierNom(uint32_t ANumeroDiscipline, const String& ANom) {
    TXiDiscipline* t = Base()->XiDiscipline();
    VerifierModificationAutorisee(t, ANumeroDiscipline);
    ReecrireDiscipline(t, ANumeroDiscipline, [&](TypeDiscipline& d) { d.Nom = ANom; });
}

void TServiceDiscipline::ModifierLibelle(uint32_t ANumeroDiscipline, const String& ALibelle) {
    TXiDiscipline* t = Base()->XiDiscipline();
    VerifierModificationAutorisee(t, ANumeroDiscipline);
    ReecrireDiscipline(t, ANumeroDiscipline, [&](TypeDiscipline& d) { d.Libelle = ALibelle; });
}

void TServiceDiscipline::ModifierDisciplineGEP(uint32_t ANumeroDiscipline, uint32_t ANumeroDisciplineGEP) {
    if (ANumeroDisciplineGEP != 0) Base()->XiDisciplineGEP()->VerifierArticle(ANumeroDisciplineGEP, false);
    TXiDiscipline* t = Base()->XiDiscipline();
    VerifierModificationAutorisee(t, ANumeroDiscipline);
    ReecrireDiscipline(t, ANumeroDiscipline, [&](TypeDiscipline& d) { d.NumeroDisciplineGEP = ANumeroDisciplineGEP; });
}

ComPtr<IResultat> TServiceDiscipline::ModifierDisciplineGEPTableau(std::span<const uint32_t> ATableauDisciplines,
                                                                   uint32_t ANumeroDisciplineGEP,
                                                                   TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiDiscipline(), false, ATableauDisciplines, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { ModifierDisciplineGEP(n, ANumeroDisciplineGEP); });
}

bool TServiceDiscipline::EstSupprimable(uint32_t ANumeroDiscipline) {
    TBaseXiBrv* b = Base();
    TXiDiscipline* t = b->XiDiscipline();
    return t->Existe(ANumeroDiscipline) && t->EstSupprimable(ANumeroDiscipline) &&
           !t->EstReference(ANumeroDiscipline, b->XiMatiere()) && !t->EstReference(ANumeroDiscipline, b->XiProfesseur()) &&
           !t->EstReference(ANumeroDiscipline, b->XiRelationInspecteurDiscipline());
}

void TServiceDiscipline::Supprimer(uint32_t ANumeroDiscipline) {
    TBaseXiBrv* b = Base();
    TXiDiscipline* t = b->XiDiscipline();
    VerifierSuppressionAutorisee(t, ANumeroDiscipline);
    auto referencants = [&](TXiClientServeur_* ATable, const char16_t* AChamp) {
        return ReferencantsDeLaPersonne(t, ANumeroDiscipline, ATable, AChamp);
    };
    // Each owner's array operation setting the discipline to 0, called only when it has rows.
    auto remettreAZero = [&]<class I>(TXiClientServeur_* ATable, const char16_t* AChamp,
                                      ComPtr<IResultat> (I::*AOperation)(std::span<const uint32_t>, uint32_t,
                                                                          TypeOptionOperationTableau)) {
        const std::vector<uint32_t> lignes = referencants(ATable, AChamp);
        AppelerSiReferencants<I>(*this, lignes, [&](I* s) { (s->*AOperation)(lignes, 0, OOT_AnnulerSiErreur); });
    };
    EnTransaction([&] {
        remettreAZero(b->XiRelationMatiereMEF(), u"NumeroDiscipline", &IServiceRelationMatiereMEF::ModifierDisciplineTableau);
        remettreAZero(b->XiStructurePRV(), u"NumeroDiscipline", &IServiceStructurePRV::ModifierDisciplineTableau);
        remettreAZero(b->XiServicePrevisionnel(), u"NumeroDiscipline",
                      &IServiceServicePrevisionnel::ModifierDisciplineTableau);
        remettreAZero(b->XiProfesseurPrevisionnel(), u"NumeroDiscipline",
                      &IServiceProfesseurPrevisionnel::ModifierDisciplineTableau);
        remettreAZero(b->XiMatiere(), u"NumeroDiscipline", &IServiceMatiere::ModifierDisciplineTableau);
        remettreAZero(b->XiProfesseur(), u"NumeroDiscipline", &IServiceProfesseur::ModifierDisciplineTableau);
        remettreAZero(b->XiProfesseur(), u"NumeroDisciplineRecrut", &IServiceProfesseur::ModifierDisciplineRecrutTableau);
        remettreAZero(b->XiStructureClassePrev(), u"NumeroDiscipline",
                      &IServiceStructureClassePrev::ModifierDisciplineTableau);
        remettreAZero(b->XiRelationDisciplineStructurePRV(), u"NumeroDiscipline",
                      &IServiceRelationDisciplineStructurePRV::ModifierDisciplineTableau);
        SupprimerParLeurService<IServiceRelationInspecteurDiscipline>(
            *this, b->XiRelationInspecteurDiscipline()->NumerosRelationsDeLaDiscipline(ANumeroDiscipline));
        t->Supprimer(ANumeroDiscipline);
    });
}

ComPtr<IResultat> TServiceDiscipline::SupprimerTableau(std::span<const uint32_t> ATableauDisciplines,
                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiDiscipline(), true, ATableauDisciplines, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}

ComPtr<IResultat> TServiceDiscipline::SupprimerNonUtilisees(TypeOptionOperationTableau AOption) {
    TXiDiscipline* t = Base()->XiDiscipline();
    std::vector<std::pair<String, uint32_t>> parNom;
    for (auto p = t->GetEnumerator(); p.Suivant();)
        if (EstSupprimable(p.Numero())) parNom.emplace_back(t->GetArticleExistant(p.Numero())->Contenu().Nom, p.Numero());
    std::stable_sort(parNom.begin(), parNom.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<uint32_t> numeros;
    for (const auto& [nom, n] : parNom) numeros.push_back(n);
    return ExecuterTableau(t, true, numeros, AOption, CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
}
