#pragma once
// The links of courses for the tests and the fuzz seeds: a resource of a course and a course
// standing in for another.

#include "queries/schema/tests/SchemaEssai.h"
#include "storedtables/tables/NetTableBrv_RelationCours.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/timetable/TableBrv_Salle.h"

namespace relations_cours_essai {

// A course of the whole year; its base first gets the rows a course names.
inline uint32_t CoursRelationEssai(TBaseXiBrvEssai& B) {
    InitialiserArticlesEssai(B);
    TypeCours c;
    B.XiCours()->InitialiserArticle(&c);
    c.DomaineCours.AjouterIntervalle(1, 52);
    return B.XiCours()->CreerArticle(c);
}

// The rows made by RemplirRelationsCoursEssai: the two courses by their numbers, the link of the
// resource as it was made.
struct TypeRelationsCoursEssai {
    uint32_t Normal = 0;
    uint32_t Substitut = 0;
    TypeRelationCoursRessource Ressource{};
};

// A course and its substitute in week 2; the substitute's room, compulsory on part of the year,
// named with a group.
inline TypeRelationsCoursEssai RemplirRelationsCoursEssai(TBaseXiBrvEssai& B) {
    TypeRelationsCoursEssai l;
    l.Normal = CoursRelationEssai(B);
    l.Substitut = CoursRelationEssai(B);
    TypeRelationCoursRessource& r = l.Ressource;
    B.XiRelationCoursRessource()->InitialiserArticle(&r);
    r.NumeroCours = l.Substitut;
    r.GenreRessource = Salle;
    r.NumeroRessource = B.XiSalle()->NumeroSalleVide();
    r.NomGroupe = u"Groupe é";
    r.DomaineRelation.AjouterIntervalle(3, 9);
    r.RessourceObligatoire = true;
    B.XiRelationCoursRessource()->CreerArticle(r);
    TypeRelationCoursSubstitut s{};
    s.NumeroCoursNormal = l.Normal;
    s.NumeroCoursSubstitut = l.Substitut;
    s.Domaine.AjouterSemaine(2);
    B.XiRelationCoursSubstitut()->CreerArticle(s);
    return l;
}

} // namespace relations_cours_essai
