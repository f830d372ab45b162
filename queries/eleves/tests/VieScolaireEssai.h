#pragma once
// A school base on the calendar fixture's grid (ten one-place slots a day, Monday to Friday,
// year from Monday 1 September 2025: week 1) with slots of an hour from 8:00, the afternoon
// from slot 4, and helpers that add classes, parts, memberships, courses, their links and
// cancellations.

#include "data/settings/ParametresBrv_Libelle.h"
#include "queries/calendrier/tests/CalendrierEssai.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

class VieScolaireEssai : public CalendrierEssai {
protected:
    static constexpr uint32_t P = 10, M = 4;

    void SetUp() override {
        CalendrierEssai::SetUp();
        B->ParametresGrille()->SetPlaceDemiJourneeAbsence(M);
        TParametresLibelle* l = B->ParametresLibelle();
        l->ReinitialiserLibellesHoraire();
        for (uint32_t s = 0; s < P; ++s) {
            l->SetHeureLibelleHoraire(H_Debut, s, EncodeTime(8 + int32_t(s), 0, 0, 0));
            l->SetHeureLibelleHoraire(H_Fin, s, EncodeTime(8 + int32_t(s), 55, 0, 0));
        }
    }

    // The date of a day (0 = Monday) of a week, and the places of the year and of a course.
    TDateTime Jour(uint32_t ASemaine, uint32_t AJour) const {
        return double(B->ParametresAnnee()->DateDebutPremiereSemaine()) + 7.0 * (ASemaine - 1) + AJour;
    }
    static uint32_t PlaceAnnee(uint32_t ASemaine, uint32_t AJour, uint32_t ASlot) {
        return ((ASemaine - 1) * 7 + AJour) * P + ASlot;
    }
    static uint32_t PlaceCours(uint32_t AJour, uint32_t ASlot) { return AJour * P + ASlot; }

    uint32_t UneClasse() {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = u"C" + IntToStr(++FCompteur);
        return Inserer(B->XiClasse(), c);
    }
    uint32_t Partie(uint32_t AClasse) {
        TypePartieDeClasse p{};
        p.Nom = u"P" + IntToStr(++FCompteur);
        p.NumeroClasse = AClasse;
        return Inserer(B->XiPartieDeClasse(), p);
    }
    uint32_t Membre(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADebut,
                    TDateTime AFin) {
        TypeRelationRessourceEleve l{};
        l.GenreRessource = AGenre;
        l.NumeroRessource = ARessource;
        l.NumeroEleve = AEleve;
        l.DateDebut = ADebut;
        l.DateFin = AFin;
        return Inserer(B->XiRelationRessourceEleve(), l);
    }
    uint32_t UnCours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine = CDomainePlein,
                     uint32_t AMatiere = 0, TypeStatutCours AStatut = EnseignementNormal, TypeEtatCours AEtat = Pose) {
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        c.Parente = CoursSimple;
        c.StatutCours = AStatut;
        c.Etat = AEtat;
        c.Place = APlace;
        c.Duree = ADuree;
        c.DomainePotentiel = c.DomaineCours = ADomaine;
        c.Periode = SemaineAB;
        c.NumeroMatiere = AMatiere;
        const uint32_t n = Inserer(B->XiCours(), c);
        B->XiCours()->LireArticle(n, c);
        c.NumeroCoursPere = n;
        B->XiCours()->ModifierArticleSansControle(n, c);
        return n;
    }
    uint32_t LienRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                           const TypeDomaine& ADomaine = CDomainePlein, bool AObligatoire = true) {
        TypeRelationCoursRessource r;
        B->XiRelationCoursRessource()->InitialiserArticle(&r);
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        r.RessourceObligatoire = AObligatoire;
        return Inserer(B->XiRelationCoursRessource(), r);
    }
    uint32_t Annulation(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumero,
                        const TypeDomaine& ADomaine) {
        TypeAnnulationCours a{};
        a.NumeroCours = ACours;
        a.GenreCauseAnnulation = ACause;
        a.NumeroCauseAnnulation = ANumero;
        a.DomaineAnnulation = ADomaine;
        return Inserer(B->XiAnnulationCours(), a);
    }
    int FCompteur = 0;
};
