#include "services/progressions/ServiceRelationProgressionProfesseur.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/progressions/DroitProgression.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TServiceRelationProgressionProfesseur)

void TServiceRelationProgressionProfesseur::DeclarerProxies() {
    const TDeclarationService& d = IServiceRelationProgressionProfesseur::Declaration();
    TBaseXiBrv* b = Base();
    TXiRelationProgressionProfesseur* t = b->XiRelationProgressionProfesseur();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroProgression", b->XiProgression()},
                                                 {u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationProgressionProfesseur", t},
                                                 {u"ATableauRelationsProgressionProfesseur", t}},
                                                {}));
}

void TServiceRelationProgressionProfesseur::Creer(uint32_t ANumeroProgression, uint32_t ANumeroProfesseur,
                                                  uint32_t& ANumeroCree) {
    TXiRelationProgressionProfesseur* t = Base()->XiRelationProgressionProfesseur();
    TDroitProgression::VerifierProgression(Base(), ANumeroProgression);
    // A teacher's connection gives a progression nobody holds to itself only.
    if (t->RelationsDeLaProgression(ANumeroProgression).empty())
        TDroitProgression::VerifierProfesseur(Base(), ANumeroProfesseur);
    TypeRelationProgressionProfesseur r{};
    t->RemplirArticleDefaut(r);
    r.NumeroProgression = ANumeroProgression;
    r.NumeroProfesseur = ANumeroProfesseur;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationProgressionProfesseur::Supprimer(uint32_t ANumeroRelationProgressionProfesseur) {
    TXiRelationProgressionProfesseur* t = Base()->XiRelationProgressionProfesseur();
    VerifierSuppressionAutorisee(t, ANumeroRelationProgressionProfesseur);
    TDroitProgression::VerifierProgression(Base(), t->ProgressionDeRelation(ANumeroRelationProgressionProfesseur));
    t->Supprimer(ANumeroRelationProgressionProfesseur);
}

ComPtr<IResultat> TServiceRelationProgressionProfesseur::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsProgressionProfesseur, TypeOptionOperationTableau AOption) {
    return ExecuterTableauParElement(Base()->XiRelationProgressionProfesseur(), true,
                                     ATableauRelationsProgressionProfesseur, AOption, CT_ToutesExceptions,
                                     [&](uint32_t n) { Supprimer(n); });
}
