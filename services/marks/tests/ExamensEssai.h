#pragma once
// The marks fixture with the exam services and the four settings services of marks and national
// exams over it, and the rows they work on, made before the server starts: three report cards,
// a user exam named by two classes and the three pupils, a predefined exam (the series STA's
// origin left free), a second subject group, a pupil of the second class outside the exam, the
// competence framework's stage P3 with a pupil's language validation, the predefined opinions
// and acquisition levels.

#include "services/marks/ServiceECTSEleve.h"
#include "services/marks/ServiceExamenScolaire.h"
#include "services/marks/ServiceInfosBrevetEleve.h"
#include "services/marks/ServiceNoteExamen.h"
#include "services/marks/ServiceParametresBrevet.h"
#include "services/marks/ServiceParametresDEP.h"
#include "services/marks/ServiceParametresExportNotanet.h"
#include "services/marks/ServiceParametresNotation.h"
#include "services/marks/ServiceRelationExamenScolaireMetaMatiere.h"
#include "services/marks/tests/NotesEssai.h"
#include "tables/competences/TableBrv_AvisChefDEtablissement.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_ECTSEleve.h"
#include "tables/marks/TableBrv_NoteExamen.h"
#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/references/TableBrv_ExamenScolaire.h"

#include <vector>

struct TBaseExamensEssai : TBaseNotesEssai {
    TBaseExamensEssai() {
        TServiceInvocable::Creer<TServiceParametresNotation>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceParametresBrevet>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceParametresDEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceParametresExportNotanet>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceExamenScolaire>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationExamenScolaireMetaMatiere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceNoteExamen>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceInfosBrevetEleve>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceECTSEleve>(Liste.get(), Base());
        TBaseXiBrv* b = Base();

        TypeEnteteCP entete{};
        b->XiEntete()->RemplirArticleDefaut(entete);
        entete.Libelle = u"ENTETE NOTES";
        const uint32_t e = b->XiEntete()->CreerArticle(entete);
        for (const char16_t* nom : {u"Bulletin A", u"Bulletin B", u"Bulletin C"}) {
            TypeBulletin r{};
            b->XiBulletin()->RemplirArticleDefaut(r);
            r.Nom = nom;
            r.NumeroEntete = e;
            Bulletins.push_back(b->XiBulletin()->CreerArticle(r));
        }

        TypeExamenScolaire x = TXiExamenScolaire::ExamenPredefiniModele(OCES_Pre_BrevetST - 1);
        Predefini = b->XiExamenScolaire()->ExamenPredefini(OCES_Pre_BrevetST);
        if (Predefini == 0) Predefini = b->XiExamenScolaire()->CreerArticle(x);
        b->XiExamenScolaire()->ProtegerExamen(Predefini);
        // The base's series STA turned into a user exam: its origin is free for an exam to take.
        if (const uint32_t sta = b->XiExamenScolaire()->ExamenPredefini(OCES_Pre_BrevetSTA))
            ModifierLigneLue<TypeExamenScolaire>(b->XiExamenScolaire(), sta, [](TypeExamenScolaire& r) {
                r.OrigineCreation = OCES_Utilisateur;
            });
        x = {};
        b->XiExamenScolaire()->RemplirArticleDefaut(x);
        x.Abreviation = u"BT";
        x.LibelleLong = u"BREVET TEST";
        Examen = b->XiExamenScolaire()->CreerArticle(x);
        AutreClasse = ClasseDuNiveau(u"3B");
        for (uint32_t c : {Classe, AutreClasse})
            ModifierLigneLue<TypeClasse>(b->XiClasse(), c,
                                         [&](TypeClasse& r) { r.NumeroExamenScolaire = Examen; });
        for (uint32_t p : Eleves)
            ModifierLigneLue<TypeEleve>(b->XiEleve(), p,
                                        [&](TypeEleve& r) { r.NumeroExamenScolaire = Examen; });
        AutreGroupe = NouvelleMetaMatiere(u"GROUPE EXAMEN");
        HorsExamen = EleveDe(u"DAVID", AutreClasse);

        TypePalier palier{};
        b->XiPalier()->RemplirArticleDefaut(palier);
        palier.Libelle = u"Palier 3";
        palier.Code = u"P3";
        palier.Ordre = 3;
        P3 = b->XiPalier()->CreerArticle(palier);
        TypePilierDeCompetence pilier{};
        b->XiPilierDeCompetence()->RemplirArticleDefaut(pilier);
        pilier.Code = u"LVE-A2";
        pilier.Libelle = u"Langue vivante";
        pilier.Ordre = 1;
        const uint32_t p = b->XiPilierDeCompetence()->CreerArticle(pilier);
        TypeRelationElevePilierDeCompetence v{};
        b->XiRelationElevePilierDeCompetence()->RemplirArticleDefaut(v);
        v.NumeroEleve = Eleves[0];
        v.NumeroPilierDeCompetence = p;
        v.NumeroPalier = P3;
        Validation = b->XiRelationElevePilierDeCompetence()->CreerArticle(v);
        Avis = b->XiAvisChefDEtablissement()->TrouverOuCreerAvisPredefinis(false);
        Niveaux = b->XiNiveauDAcquisition()->TrouverOuCreerNiveauxPredefinis(false);
    }
    std::vector<uint32_t> Bulletins, Avis, Niveaux;
    // Predefini: the brevet's technological series, protected as the predefined ones are.
    uint32_t Examen = 0, Predefini = 0, AutreClasse = 0, AutreGroupe = 0, HorsExamen = 0, P3 = 0,
             Validation = 0;
    template <class T, class Table>
    static T Ligne(Table* ATable, uint32_t ANumero) {
        T r{};
        ATable->LireArticle(ANumero, r);
        return r;
    }
};
