#include "services/marks/ServiceRelationExamenScolaireMetaMatiere.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"

TLX_CLASS_IMPL(TServiceRelationExamenScolaireMetaMatiere)

void TServiceRelationExamenScolaireMetaMatiere::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationExamenScolaireMetaMatiere* t = b->XiRelationExamenScolaireMetaMatiere();
    const TDeclarationService& d = IServiceRelationExamenScolaireMetaMatiere::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationExamenScolaireMetaMatiere", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroMetaMatiere", b->XiMetaMatiere()},
                                                 {u"ANumeroExamenScolaire", b->XiExamenScolaire()}},
                                                {{u"ARelationExamenScolaireMetaMatiere", t}}));
}

void TServiceRelationExamenScolaireMetaMatiere::CreerSurModele(
    TypeRelationExamenScolaireMetaMatiere& ARelation, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationExamenScolaireMetaMatiere()->CreerArticle(ARelation);
}

void TServiceRelationExamenScolaireMetaMatiere::AjouterMetaMatiereALExamenScolaire(
    uint32_t ANumeroMetaMatiere, uint32_t ANumeroExamenScolaire, uint32_t AOrdre, const String& ACodeEpreuve,
    uint16_t ACoefficient, bool ANonCalculee, bool AFacultatif, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiMetaMatiere(), ANumeroMetaMatiere);
    VerifierReferenceObligatoire(b->XiExamenScolaire(), ANumeroExamenScolaire);
    TXiRelationExamenScolaireMetaMatiere* t = b->XiRelationExamenScolaireMetaMatiere();
    const auto remplir = [&](TypeRelationExamenScolaireMetaMatiere& r) {
        r.Ordre = AOrdre;
        r.CodeEpreuve = ACodeEpreuve;
        r.Coefficient = ACoefficient;
        r.NonCalculee = ANonCalculee;
        r.Facultatif = AFacultatif;
    };
    const uint32_t lien = t->LienExamenMetaMatiere(ANumeroExamenScolaire, ANumeroMetaMatiere);
    if (lien == 0) {
        TypeRelationExamenScolaireMetaMatiere r{};
        t->RemplirArticleDefaut(r);
        r.NumeroExamenScolaire = ANumeroExamenScolaire;
        r.NumeroMetaMatiere = ANumeroMetaMatiere;
        remplir(r);
        ANumeroCree = t->CreerArticle(r);
        return;
    }
    TypeRelationExamenScolaireMetaMatiere r{};
    t->LireArticle(lien, r);
    TypeRelationExamenScolaireMetaMatiere voulu = r;
    remplir(voulu);
    if (voulu.Ordre != r.Ordre || voulu.CodeEpreuve != r.CodeEpreuve || voulu.Coefficient != r.Coefficient ||
        voulu.NonCalculee != r.NonCalculee || voulu.Facultatif != r.Facultatif)
        t->ModifierArticle(lien, voulu);
    ANumeroCree = lien;
}

void TServiceRelationExamenScolaireMetaMatiere::Modifier(uint32_t ANumeroRelationExamenScolaireMetaMatiere,
                                                         TypeRelationExamenScolaireMetaMatiere& ARelation) {
    TXiRelationExamenScolaireMetaMatiere* t = Base()->XiRelationExamenScolaireMetaMatiere();
    VerifierModificationAutorisee(t, ANumeroRelationExamenScolaireMetaMatiere);
    TypeRelationExamenScolaireMetaMatiere r = ARelation;
    r.Ident = t->IdentDeNumero(ANumeroRelationExamenScolaireMetaMatiere);
    t->ModifierArticle(ANumeroRelationExamenScolaireMetaMatiere, r);
}

void TServiceRelationExamenScolaireMetaMatiere::Supprimer(uint32_t ANumeroRelationExamenScolaireMetaMatiere) {
    TXiRelationExamenScolaireMetaMatiere* t = Base()->XiRelationExamenScolaireMetaMatiere();
    VerifierReferenceObligatoire(t, ANumeroRelationExamenScolaireMetaMatiere);
    t->Supprimer(ANumeroRelationExamenScolaireMetaMatiere);
}
