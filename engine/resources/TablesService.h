#pragma once
// Four temporary in-memory tables that present teaching services (teachers, classes, subjects,
// disciplines) in sorted lists. Created empty when the program starts (CreerTablesService) and
// freed when it stops; names compare as the tables' text fields do (locale, case ignored).

#include "data/valuetypes/Duree.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/xi/XiTypes.h"
#include "tables/references/TableBrv_Discipline.h"

struct TypeRessourceService {
    String Nom;
    String NomDeLaMere;
    uint32_t NoCivilite;
    TypeDuree AHEProf;
    TypeDuree HeuresEtabA;
    TypeDuree HeuresEtabH;
    TypeGenreRessource Genre;
    uint32_t NoRessource;
};
TLX_RECORD(TypeRessourceService, Nom, NomDeLaMere, NoCivilite, AHEProf, HeuresEtabA, HeuresEtabH, Genre, NoRessource)

struct TypeMatiereService {
    String Code;
    String Nom;
};
TLX_RECORD(TypeMatiereService, Code, Nom)

class TXiProfesseurService : public TXiClientServeur<TypeRessourceService> {
public:
    TXiProfesseurService() { IndexNom = DeclarerIndex(true, {u"Nom"}); }
    TIndexComparaison<TypeRessourceService>* IndexNom; // unique
};

class TXiClasseService : public TXiClientServeur<TypeRessourceService> {
public:
    TXiClasseService() {
        IndexMereGenreNom = DeclarerIndex(true, {u"NomDeLaMere", u"Genre", u"Nom"});
        IndexGenreNom = DeclarerIndex(false, {u"Genre", u"Nom"});
    }
    TIndexComparaison<TypeRessourceService>* IndexMereGenreNom; // unique
    TIndexComparaison<TypeRessourceService>* IndexGenreNom;
};

class TXiMatiereService : public TXiClientServeur<TypeMatiereService> {
public:
    TXiMatiereService() { IndexNomCode = DeclarerIndex(true, {u"Nom", u"Code"}); }
    TIndexComparaison<TypeMatiereService>* IndexNomCode; // unique
};

class TXiDisciplineBis : public TXiClientServeur<TypeDiscipline> {
public:
    TXiDisciplineBis() { IndexNom = DeclarerIndex(true, {u"Nom"}); }
    TIndexComparaison<TypeDiscipline>* IndexNom; // unique
};

// Frees the tables when they exist, then creates them empty.
void CreerTablesService();
void LibererTablesService();
// Nil outside CreerTablesService .. LibererTablesService.
TXiProfesseurService* XiProfesseurService();
TXiClasseService* XiClasseService();
TXiMatiereService* XiMatiereService();
TXiDisciplineBis* XiDisciplineBis();
