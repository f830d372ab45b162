#include "services/competences/ServiceCompetence.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/competences/EvaluationsCompetences.h"
#include "services/competences/RangsCompetences.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"

TLX_CLASS_IMPL(TServiceCompetence)

void TServiceCompetence::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiCompetence* t = b->XiCompetence();
    const TDeclarationService& d = IServiceCompetence::Declaration();
    EnregistrerService(
        d, 10,
        ParametresArticlesParNom(d,
                                 {{u"ANumeroCompetence", t},
                                  {u"ANumeroCompetenceA", t},
                                  {u"ANumeroCompetenceB", t},
                                  {u"ATableauCompetences", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroElementPilierDeCompetence", b->XiElementPilierDeCompetence()}},
                                 {{u"ACompetence", t}}));
}

void TServiceCompetence::CreerSurModele(TypeCompetence& ACompetence, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiCompetence()->CreerArticle(ACompetence);
}

void TServiceCompetence::Creer(uint32_t ANumeroElementPilierDeCompetence, int32_t AOrdre,
                               const String& ALibelle, const String& AIdCompetence, bool ADepuisXML,
                               uint32_t& ANumeroCree) {
    TXiCompetence* t = Base()->XiCompetence();
    TypeCompetence r{};
    t->RemplirArticleDefaut(r);
    r.NumeroElementPilierDeCompetence = ANumeroElementPilierDeCompetence;
    r.Ordre = AOrdre;
    r.Libelle = ALibelle;
    r.IdCompetence = AIdCompetence;
    r.DepuisXML = ADepuisXML;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceCompetence::DeplacerValidations(uint32_t ACompetence, uint32_t APilier, uint32_t APalier) {
    TBaseXiBrv* b = Base();
    TXiRelationElevePilierDeCompetence* piliers = b->XiRelationElevePilierDeCompetence();
    const std::vector<uint32_t> resultats =
        b->XiRelationEleveCompetence()->NumerosResultatsDeLaCompetence(ACompetence);
    if (resultats.empty()) return;
    ComPtr<IServiceRelationElevePilierDeCompetence> validations =
        Fournisseur<IServiceRelationElevePilierDeCompetence>();
    ComPtr<IServiceRelationEleveCompetence> items = Fournisseur<IServiceRelationEleveCompetence>();
    for (uint32_t n : resultats) {
        TypeRelationEleveCompetence resultat{};
        b->XiRelationEleveCompetence()->LireArticle(n, resultat);
        TypeRelationElevePilierDeCompetence ancienne{};
        piliers->LireArticle(resultat.NumeroRelationElevePilier, ancienne);
        uint32_t nouvelle =
            piliers->ChercherValidation(resultat.NumeroEleve, APilier, APalier, ancienne.NumeroService);
        if (nouvelle == 0) {
            validations->Creer(resultat.NumeroEleve, APilier, APalier, ancienne.NumeroService, nouvelle);
            validations->ModifierNiveauDAcquisition(nouvelle, ancienne.NumeroNiveauDAcquisition);
        }
        items->ModifierNumeroRelElevePilier(n, nouvelle);
    }
}

void TServiceCompetence::ModifierSurModele(uint32_t ANumeroCompetence, TypeCompetence& ACompetence) {
    TBaseXiBrv* b = Base();
    TXiCompetence* t = b->XiCompetence();
    EnTransaction([&] {
        TypeCompetence copie = ACompetence;
        TypeCompetence existante{};
        t->LireArticle(ANumeroCompetence, existante);
        TypeElementPilierDeCompetence nouvel{}, ancien{};
        b->XiElementPilierDeCompetence()->LireArticle(copie.NumeroElementPilierDeCompetence, nouvel);
        b->XiElementPilierDeCompetence()->LireArticle(existante.NumeroElementPilierDeCompetence, ancien);
        // Within the same pillar the validations stay where they are, even at another stage.
        if (nouvel.NumeroPilierDeCompetence != ancien.NumeroPilierDeCompetence)
            DeplacerValidations(ANumeroCompetence, nouvel.NumeroPilierDeCompetence, nouvel.NumeroPalier);
        copie.Ident = existante.Ident;
        t->ModifierArticle(ANumeroCompetence, copie);
    });
}

template <class F>
void TServiceCompetence::ModifierChamp(uint32_t ANumero, F&& AChangement) {
    TXiCompetence* t = Base()->XiCompetence();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypeCompetence>(t, ANumero, AChangement);
}

void TServiceCompetence::ModifierCode(uint32_t ANumeroCompetence, const String& ACode) {
    ModifierChamp(ANumeroCompetence, [&](TypeCompetence& r) { r.CodeReference = ACode; });
}

void TServiceCompetence::ModifierTexteLibelle(uint32_t ANumeroCompetence, const String& ALibelle) {
    ModifierChamp(ANumeroCompetence, [&](TypeCompetence& r) { r.Libelle = ALibelle; });
}

void TServiceCompetence::EchangerOrdre(uint32_t ANumeroCompetenceA, uint32_t ANumeroCompetenceB) {
    TRangsCompetences::Echanger(*this, Base()->XiCompetence(), ANumeroCompetenceA, ANumeroCompetenceB,
                                &TypeCompetence::Ordre, -1);
}

void TServiceCompetence::Supprimer(uint32_t ANumeroCompetence) {
    TBaseXiBrv* b = Base();
    TXiCompetence* t = b->XiCompetence();
    VerifierSuppressionAutorisee(t, ANumeroCompetence);
    EnTransaction([&] {
        const uint32_t c = ANumeroCompetence;
        const std::vector<uint32_t> sousItems = b->XiSousItem()->NumerosSousItemsDeLaCompetence(c);
        if (!sousItems.empty()) {
            ComPtr<IServiceSousItem> s = Fournisseur<IServiceSousItem>();
            for (uint32_t si : sousItems) s->Supprimer(si);
        }
        SupprimerParLeurService<IServiceRelationEleveCompetence>(
            *this, b->XiRelationEleveCompetence()->NumerosResultatsDeLaCompetence(c));
        TEvaluationsCompetences::SupprimerLiensEvaluation(
            *this, b->XiRelationEvaluationSousItem()->NumerosRelationsDeLaCompetence(c));
        TEvaluationsCompetences::SupprimerLiensNiveauDeLItem(*this, c);
        TypeCompetence r{};
        t->LireArticle(c, r);
        t->Supprimer(c);
        TRangsCompetences::Renumeroter(t, t->NumerosCompetencesDeLElement(r.NumeroElementPilierDeCompetence),
                                       &TypeCompetence::Ordre);
    });
}

ComPtr<IResultat> TServiceCompetence::SupprimerTableau(std::span<const uint32_t> ATableauCompetences,
                                                       TypeOptionOperationTableau AOption) {
    return TRangsCompetences::SupprimerTableau(*this, Base()->XiCompetence(), ATableauCompetences, AOption,
                                               [&](uint32_t n) { Supprimer(n); });
}
