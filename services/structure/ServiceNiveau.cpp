#include "services/structure/ServiceNiveau.h"

#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/orientation/ServicesOrientation.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/assessment/ServicesAppreciations.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/competences/TableBrv_EvaluationHistorique.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

TLX_CLASS_IMPL(TServiceNiveau)

void TServiceNiveau::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiNiveau();
    std::vector<TParametreArticle> articles = {{u"CreerSurModele", u"ANiveau", t, true},
                                               {u"Modifier", u"ANiveau", t, true},
                                               {u"CreerSurModele", u"ANumeroCree", t},
                                               {u"Creer", u"ANumeroCree", t},
                                               {u"SupprimerTableau", u"ATableauNiveaux.Elements", t}};
    for (const char16_t* o : {u"Modifier", u"ModifierLibelle", u"ModifierTexteInformatif",
                              u"ModifierPublierTexteInformatif", u"Supprimer"})
        articles.push_back({o, u"ANumeroNiveau", t});
    EnregistrerService(IServiceNiveau::Declaration(), 10, articles);
}

TypeNiveau TServiceNiveau::Lire(uint32_t ANumeroNiveau) const {
    TypeNiveau n{};
    if (!Base()->XiNiveau()->TryLireArticle(ANumeroNiveau, n)) LeverArticleInexistant(Base()->XiNiveau());
    return n;
}

void TServiceNiveau::VerifierNiveauPropre(uint32_t ANumeroNiveau, bool ASuppression) {
    TXiNiveau* niveaux = Base()->XiNiveau();
    if (ASuppression) VerifierSuppressionAutorisee(niveaux, ANumeroNiveau);
    else VerifierModificationAutorisee(niveaux, ANumeroNiveau);
    if (Lire(ANumeroNiveau).OrigineCreation != OCN_Utilisateur) LeverArticleParDefaut(niveaux);
}

void TServiceNiveau::CreerSurModele(TypeNiveau& ANiveau, uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiNiveau()->CreerArticle(ANiveau); });
}

void TServiceNiveau::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeNiveau n{};
    Base()->XiNiveau()->RemplirArticleDefaut(n);
    n.Libelle = ALibelle;
    CreerSurModele(n, ANumeroCree);
}

void TServiceNiveau::Modifier(uint32_t ANumeroNiveau, TypeNiveau& ANiveau) {
    EnTransaction([&] {
        // The stored ident stays whatever the record carries; every other field is taken.
        if (ANumeroNiveau != 0) ANiveau.Ident = Lire(ANumeroNiveau).Ident;
        Base()->XiNiveau()->ModifierArticle(ANumeroNiveau, ANiveau);
    });
}

void TServiceNiveau::ModifierLibelle(uint32_t ANumeroNiveau, const String& ALibelle) {
    VerifierNiveauPropre(ANumeroNiveau, false);
    EnTransaction([&] {
        TypeNiveau n = Lire(ANumeroNiveau);
        n.Libelle = ALibelle;
        Base()->XiNiveau()->ModifierArticle(ANumeroNiveau, n);
    });
}

void TServiceNiveau::ModifierTexteInformatif(uint32_t ANumeroNiveau, const String& ATexteInformatif) {
    EnTransaction([&] {
        TypeNiveau n = Lire(ANumeroNiveau);
        n.TexteInformatif = ATexteInformatif;
        Base()->XiNiveau()->ModifierArticle(ANumeroNiveau, n);
    });
}

void TServiceNiveau::ModifierPublierTexteInformatif(uint32_t ANumeroNiveau, bool APublierTexteInformatif) {
    EnTransaction([&] {
        TypeNiveau n = Lire(ANumeroNiveau);
        n.PublierTexteInformatif = APublierTexteInformatif;
        Base()->XiNiveau()->ModifierArticle(ANumeroNiveau, n);
    });
}

void TServiceNiveau::Supprimer(uint32_t ANumeroNiveau) {
    VerifierNiveauPropre(ANumeroNiveau, true);
    TBaseXiBrv* b = Base();
    TXiClientServeur_* niveaux = b->XiNiveau();
    auto de = [&](TXiClientServeur_* ATable) { return ReferencantsDeLaPersonne(niveaux, ANumeroNiveau, ATable); };
    EnTransaction([&] {
        AppelerSiReferencants<IServiceClasse>(*this, de(b->XiClasse()), [&](IServiceClasse* s) {
            s->ModifierNiveauTableau(de(b->XiClasse()), 0, false, OOT_AnnulerSiErreur);
        });
        AppelerSiReferencants<IServiceGroupe>(*this, de(b->XiGroupe()), [&](IServiceGroupe* s) {
            s->ModifierNiveauTableau(de(b->XiGroupe()), 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> groupesMatieres = de(b->XiRelationNiveauMetaMatiere());
        AppelerSiReferencants<IServiceRelationNiveauMetaMatiere>(*this, groupesMatieres, [&](auto* s) {
            for (uint32_t n : groupesMatieres) s->Supprimer(n);
        });
        const std::vector<uint32_t> orientations = de(b->XiRelationOrientationNiveau());
        AppelerSiReferencants<IServiceRelationOrientationNiveau>(*this, orientations, [&](auto* s) {
            s->SupprimerTableau(orientations, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> periodes = de(b->XiRelationNiveauPeriodeNotation());
        AppelerSiReferencants<IServiceRelationNiveauPeriodeNotation>(*this, periodes, [&](auto* s) {
            for (uint32_t n : periodes) s->Supprimer(n);
        });
        const std::vector<uint32_t> annuelles = de(b->XiAppreciationAnnuelle());
        AppelerSiReferencants<IServiceAppreciationAnnuelle>(*this, annuelles, [&](auto* s) {
            for (uint32_t n : annuelles) s->Supprimer(n);
        });
        const std::vector<uint32_t> historiques = de(b->XiHistorique());
        AppelerSiReferencants<IServiceHistorique>(*this, historiques, [&](auto* s) {
            for (uint32_t n : historiques) s->Supprimer(n);
        });
        const std::vector<uint32_t> moyennesProfs = de(b->XiRelationProfMetaMatiere());
        AppelerSiReferencants<IServiceRelationProfMetaMatiere>(*this, moyennesProfs, [&](auto* s) {
            for (uint32_t n : moyennesProfs) s->Supprimer(n);
        });
        const std::vector<uint32_t> cours = de(b->XiCoursPrevisionnel());
        AppelerSiReferencants<IServiceCoursPrevisionnel>(*this, cours, [&](auto* s) {
            s->ModifierNiveauTableau(cours, 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> mefs = de(b->XiMEF());
        AppelerSiReferencants<IServiceMEF>(*this, mefs, [&](auto* s) { s->ModifierNiveauTableau(mefs, 0, OOT_AnnulerSiErreur); });
        const std::vector<uint32_t> structures = de(b->XiStructurePRV());
        AppelerSiReferencants<IServiceStructurePRV>(*this, structures, [&](auto* s) {
            s->ModifierNiveauTableau(structures, 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> profs = de(b->XiRelationProfNiveau());
        AppelerSiReferencants<IServiceRelationProfNiveau>(*this, profs, [&](auto* s) {
            s->SupprimerTableau(profs, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> prevs = de(b->XiClassePrev());
        AppelerSiReferencants<IServiceClassePrev>(*this, prevs, [&](auto* s) {
            s->ModifierNiveauTableau(prevs, 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> evaluations = de(b->XiEvaluationHistorique());
        AppelerSiReferencants<IServiceEvaluationHistorique>(*this, evaluations, [&](auto* s) {
            s->SupprimerTableau(evaluations, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> progressions = de(b->XiProgression());
        AppelerSiReferencants<IServiceProgression>(*this, progressions, [&](auto* s) {
            s->SupprimerTableau(progressions, true, OOT_AnnulerSiErreur);
        });
        b->XiNiveau()->Supprimer(ANumeroNiveau);
    });
}

ComPtr<IResultat> TServiceNiveau::SupprimerTableau(std::span<const uint32_t> ATableauNiveaux,
                                                   TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterTableau(Base()->XiNiveau(), true, ATableauNiveaux, AOption, CT_ToutesExceptions,
                                   [&](uint32_t ANiveau) { Supprimer(ANiveau); });
    });
    return resultat;
}
