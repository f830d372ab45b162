#pragma once
// The links of courses for the tests and the fuzz seeds: a resource of a course with a precision
// entered on it, and a course standing in for another.

#include "queries/schema/tests/SchemaEssai.h"
#include "storedtables/tables/NetTableBrv_RelationCours.h"
#include "storedtables/tables/NetTableBrv_SaisiePrecision.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_SaisiePrecision.h"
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
// resource as it was made, and the precision entered on it by its number.
struct TypeRelationsCoursEssai {
    uint32_t Normal = 0;
    uint32_t Substitut = 0;
    TypeRelationCoursRessource Ressource{};
    uint32_t Precision = 0;
};

// A course and its substitute in week 2; the substitute's room, compulsory on part of the year,
// named with a group, and a precision on it: a group of its own on fewer weeks, with the
// subject, alternation and a weighting named.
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
    const uint32_t lien = B.XiRelationCoursRessource()->CreerArticle(r);
    B.XiPonderation()->TrouverOuCreerPonderationsInitiales(false);
    TypeSaisiePrecision precision{};
    precision.NumeroRelationCoursRessource = lien;
    precision.DomainePrecise.AjouterIntervalle(4, 6);
    precision.FormePrecision = fpRessourceExclusive;
    precision.PartitionPredefinie = -1;
    precision.NumeroMatierePrecisee = r.NumeroMatiere;
    precision.NumeroAlternancePrecisee = r.NumeroAlternance;
    precision.NumeroPonderationPrecisee = B.XiPonderation()->NumeroPonderationStandard();
    precision.NomGroupePrecise = u"G1";
    l.Precision = B.XiSaisiePrecision()->CreerArticle(precision);
    TypeRelationCoursSubstitut s{};
    s.NumeroCoursNormal = l.Normal;
    s.NumeroCoursSubstitut = l.Substitut;
    s.Domaine.AjouterSemaine(2);
    B.XiRelationCoursSubstitut()->CreerArticle(s);
    return l;
}

} // namespace relations_cours_essai
