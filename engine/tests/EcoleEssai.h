#pragma once
// A small school for the engine's tests: the calendar fixture's base (ten places a day, Monday
// to Friday, the 2025-2026 year) with helpers that add teachers, classes, parts, partitions,
// groups, rooms, courses and their links, rows inserted as they stand. A test whose code reaches
// the base through its number derives from BaseMoteurEssai, which puts this base in service.

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/tests/CalendrierEssai.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationCours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_Salle.h"

class EcoleEssai : public CalendrierEssai {
protected:
    // The calendar's links of alternances, periods and calendars stay reachable beside the
    // course-resource links.
    using CalendrierEssai::Lien;

    uint32_t Prof(int32_t AOccurrences = 1) {
        TypeProfesseur p;
        B->XiProfesseur()->InitialiserArticle(&p);
        p.Nom = u"P" + IntToStr(++FCompteur);
        p.NombreDOccurences = AOccurrences;
        return Inserer(B->XiProfesseur(), p);
    }
    uint32_t UneClasse() {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = u"C" + IntToStr(++FCompteur);
        return Inserer(B->XiClasse(), c);
    }
    uint32_t UnePartition(uint32_t AClasse) {
        TypePartition p;
        B->XiPartition()->InitialiserArticle(&p);
        p.Nom = u"D" + IntToStr(++FCompteur);
        p.NumeroClasse = AClasse;
        return Inserer(B->XiPartition(), p);
    }
    uint32_t Partie(uint32_t AClasse, uint32_t APartition = 0) {
        TypePartieDeClasse p{};
        p.Nom = u"Q" + IntToStr(++FCompteur);
        p.NumeroClasse = AClasse;
        p.NumeroPartition = APartition;
        return Inserer(B->XiPartieDeClasse(), p);
    }
    void LierParties(uint32_t A, uint32_t AAutre) {
        TypeRelationPartiesDeClasse r{};
        r.NumeroPartie1 = A;
        r.NumeroPartie2 = AAutre;
        Inserer(B->XiRelationPartiesDeClasse(), r);
    }
    uint32_t UnGroupe() {
        TypeGroupe g;
        B->XiGroupe()->InitialiserArticle(&g);
        g.NomTlx = g.NomVarenta = u"G" + IntToStr(++FCompteur);
        return Inserer(B->XiGroupe(), g);
    }
    void Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante) {
        TypeRelationGroupeComposante r{};
        r.NumeroGroupe = AGroupe;
        r.GenreComposante = AGenre;
        r.NumeroComposante = AComposante;
        Inserer(B->XiRelationGroupeComposante(), r);
    }
    uint32_t UneSalle(int32_t AOccurrences = 1) {
        TypeSalle s;
        B->XiSalle()->InitialiserArticle(&s);
        s.Nom = u"S" + IntToStr(++FCompteur);
        s.NombreDOccurences = AOccurrences;
        return Inserer(B->XiSalle(), s);
    }
    void SalleDansGroupe(uint32_t AGroupe, uint32_t ASalle) {
        TypeRelationSalles r{};
        r.NumeroGroupe = AGroupe;
        r.NumeroSalle = ASalle;
        Inserer(B->XiRelationSalles(), r);
    }
    uint32_t UneMatiere() {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(&m);
        m.Code = u"M" + IntToStr(++FCompteur);
        m.Libelle = m.Code;
        return Inserer(B->XiMatiere(), m);
    }
    // A normal-teaching weekly course over every week (either fortnight chosen); a child is linked
    // to its father.
    uint32_t UnCours(TypeParenteCours AParente = CoursSimple, uint32_t APere = 0, uint32_t APlace = 0,
                     uint32_t ADuree = 1, uint32_t AMatiere = 0) {
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        c.Parente = AParente;
        c.DomainePotentiel = c.DomaineCours = CDomainePlein;
        c.Periode = SemaineAB;
        c.ChoixSemaine = {S1, S2}; // as the course service makes a weekly course
        c.Place = APlace;
        c.Duree = ADuree;
        if (AMatiere) c.NumeroMatiere = AMatiere;
        const uint32_t n = Inserer(B->XiCours(), c);
        B->XiCours()->LireArticle(n, c);
        c.NumeroCoursPere = AParente == CoursFils ? APere : n;
        B->XiCours()->ModifierArticleSansControle(n, c);
        if (AParente == CoursFils) {
            TypeRelationCours r{};
            r.NumeroCoursPere = APere;
            r.NumeroCoursFils = n;
            Inserer(B->XiRelationCours(), r);
        }
        return n;
    }
    void ModifierCours(uint32_t ACours, const std::function<void(TypeCours&)>& AModif) {
        TypeCours c;
        B->XiCours()->LireArticle(ACours, c);
        AModif(c);
        B->XiCours()->ModifierArticleSansControle(ACours, c);
    }
    uint32_t Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                  const TypeDomaine& ADomaine = CDomainePlein, uint32_t AMatiere = 0) {
        TypeRelationCoursRessource r;
        B->XiRelationCoursRessource()->InitialiserArticle(&r);
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        if (AMatiere) r.NumeroMatiere = AMatiere;
        return Inserer(B->XiRelationCoursRessource(), r);
    }
    uint32_t Dispo(TypeGenreArticleDispo AGenre, uint32_t AArticle, TypeGenreDisponibilite AGenreDispo,
                   uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine = CDomainePlein) {
        TypeDisponibilite d{};
        d.GenreArticle = AGenre;
        d.NumeroArticle = AArticle;
        d.GenreDisponibilite = AGenreDispo;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = ADomaine;
        return Inserer(B->XiDisponibilite(), d);
    }

    // Parents' meetings: a session from ADebut for ADuree minutes with the gaps of teachers and
    // guardians; a meeting of a teacher (placed at APlace unless 1440), its guardians linked.
    uint32_t UneSession(uint32_t ADebut, uint32_t ADuree, uint32_t AEcartProfesseurs = 0,
                        uint32_t AEcartResponsables = 0) {
        TypeSessionRencontre s;
        B->XiSessionRencontre()->InitialiserArticle(&s);
        s.Libelle = u"R" + IntToStr(++FCompteur);
        s.DebutSession = ADebut;
        s.Duree = ADuree;
        s.DureeInterRencontresProfesseurs = AEcartProfesseurs;
        s.DureeInterRencontresResponsables = AEcartResponsables;
        return Inserer(B->XiSessionRencontre(), s);
    }
    uint32_t UnResponsable() {
        TypeResponsable r;
        B->XiResponsable()->InitialiserArticle(&r);
        r.Nom = u"F" + IntToStr(++FCompteur);
        return Inserer(B->XiResponsable(), r);
    }
    uint32_t UneRencontre(uint32_t ASession, uint32_t AProfesseur, uint32_t ADuree, TypeEtatCours AEtat = APoser,
                          uint32_t APlace = PlaceRencontreNonPlacee, std::initializer_list<uint32_t> AResponsables = {}) {
        TypeRencontre r;
        B->XiRencontre()->InitialiserArticle(&r);
        r.NumeroSessionRencontre = ASession;
        r.NumeroProfesseur = AProfesseur;
        r.Duree = ADuree;
        r.Etat = AEtat;
        r.Place = APlace;
        const uint32_t n = Inserer(B->XiRencontre(), r);
        for (uint32_t responsable : AResponsables) LierResponsable(n, responsable);
        return n;
    }
    void LierResponsable(uint32_t ARencontre, uint32_t AResponsable) {
        TypeRelationRencontreResponsable l{};
        l.NumeroRencontre = ARencontre;
        l.NumeroResponsable = AResponsable;
        Inserer(B->XiRelationRencontreResponsable(), l);
    }
    void ModifierRencontre(uint32_t ARencontre, const std::function<void(TypeRencontre&)>& AModif) {
        TypeRencontre r;
        B->XiRencontre()->LireArticle(ARencontre, r);
        AModif(r);
        B->XiRencontre()->ModifierArticleSansControle(ARencontre, r);
    }
    // The minutes ADe..AA (inclusive) unavailable for the element in the session.
    void IndispoRencontre(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement, uint32_t ADe, uint32_t AA) {
        const uint32_t n = B->XiDisponibiliteRencontre()->DisponibiliteDe(ASession, AGenre, AElement);
        TypeDisponibiliteRencontre d{};
        if (n) B->XiDisponibiliteRencontre()->LireArticle(n, d);
        d.NumeroSessionRencontre = ASession;
        d.GenreElement = AGenre;
        d.NumeroElement = AElement;
        for (uint32_t m = ADe; m <= AA; ++m) SetIndisponible(d.Indisponibilites, m, true);
        if (n)
            B->XiDisponibiliteRencontre()->ModifierArticleSansControle(n, d);
        else
            Inserer(B->XiDisponibiliteRencontre(), d);
    }

    // The lunch service AService over [ADebut, AFin) of the day, active or not.
    void ServiceDemiPension(uint32_t AService, uint32_t ADebut, uint32_t AFin, bool AActif) {
        B->ParametresGrille()->SetDemiPensionServiceDebutFin(AService, ADebut, AFin);
        B->ParametresGrille()->SetDemiPensionServiceActif(AService, AActif);
    }

    // Odd weeks make the first fortnight, even ones the second.
    void QuinzainesImpairesPaires() {
        TypeDomaine impaires, paires;
        for (uint32_t w = 1; w <= 52; ++w) (w % 2 ? impaires : paires).AjouterSemaine(w);
        B->ParametresAnnee()->SetDomaineFrequence(QZ1, impaires);
        B->ParametresAnnee()->SetDomaineFrequence(QZ2, paires);
    }

    // A pupil, and its dated membership of a class, class part or group (both days included).
    uint32_t UnEleve() {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Nom = u"E" + IntToStr(++FCompteur);
        return Inserer(B->XiEleve(), e);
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

    int FCompteur = 0;
};
