#pragma once
// The school-life fixture with marking helpers: groups and their parts, subjects, services,
// assignments and their links, marks, period links of services and closures of classes.

#include "queries/eleves/tests/VieScolaireEssai.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Service.h"

class NotesEssai : public VieScolaireEssai {
protected:
    uint32_t UnGroupe() {
        TypeGroupe g;
        B->XiGroupe()->InitialiserArticle(&g);
        g.NomTlx = g.NomVarenta = u"G" + IntToStr(++FCompteur);
        return Inserer(B->XiGroupe(), g);
    }
    // A pupil is in a group through his class or a part of it that the group holds.
    void Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante) {
        TypeRelationGroupeComposante r{};
        r.NumeroGroupe = AGroupe;
        r.GenreComposante = AGenre;
        r.NumeroComposante = AComposante;
        Inserer(B->XiRelationGroupeComposante(), r);
    }
    uint32_t Matiere(uint32_t AMetaMatiere = 0) {
        TypeMatiere m{};
        m.Code = m.Libelle = u"M" + IntToStr(++FCompteur);
        m.NumeroMetaMatiere = AMetaMatiere;
        return Inserer(B->XiMatiere(), m);
    }
    // A whole service (its own father) unless a father is given.
    uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t AMatiere, uint32_t APere = 0,
                     TypeGenreService AGenre = GS_Matiere, uint32_t AProfesseur = 0) {
        TypeService s;
        B->XiService()->RemplirArticleDefaut(s);
        s.GenreService = AGenre;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroMatiere = AMatiere;
        s.NumeroProfesseur = AProfesseur;
        s.Ident = B->XiService()->ProchainIdent();
        s.IdentServicePere = APere ? B->XiService()->IdentDeNumero(APere) : s.Ident;
        return B->XiService()->CreerArticleSansControle(s);
    }
    uint32_t Devoir(TDateTime ADate, bool AVerrouille = false) {
        TypeDevoir d{};
        d.IdentifiantGUID.D1 = uint32_t(++FCompteur); // unique
        d.DateDevoir = ADate;
        d.Verrouille = AVerrouille;
        const uint32_t n = Inserer(B->XiDevoir(), d);
        EXPECT_NE(n, 0u);
        return n;
    }
    uint32_t LienDevoir(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale = 0, uint32_t ASecondaire = 0) {
        TypeRelationDevoirService l{};
        l.NumeroDevoir = ADevoir;
        l.NumeroService = AService;
        l.NumeroPeriodeNotationPrincipale = APrincipale;
        l.NumeroPeriodeNotationSecondaire = ASecondaire;
        return Inserer(B->XiRelationDevoirService(), l);
    }
    uint32_t Note(uint32_t ADevoir, uint32_t AEleve, uint16_t ANote = 1200) {
        TypeNoteDEleve n{0, ANote, AEleve, ADevoir};
        return Inserer(B->XiNoteDEleve(), n);
    }
    uint32_t LienPeriode(uint32_t APeriode, uint32_t AService, bool AActive) {
        TypeRelationPeriodeNotationService l{};
        l.NumeroPeriodeNotation = APeriode;
        l.NumeroService = AService;
        l.PeriodeActive = AActive;
        return Inserer(B->XiRelationPeriodeNotationService(), l);
    }
    void Cloturer(uint32_t AClasse, uint32_t APeriode) {
        TypeRelationPeriodeNotationClasse r{};
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        r.NoteCloturee = true;
        Inserer(B->XiRelationPeriodeNotationClasse(), r);
    }
    uint32_t Officielle(TypePeriodeNotationOfficielle APeriode) const {
        return B->XiPeriodeNotation()->GetPeriodeOfficielle(APeriode);
    }
};
