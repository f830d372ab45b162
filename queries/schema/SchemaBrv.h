#pragma once
// The schema of a school base as ordered lists, one per kind of object, each entry in its
// fixed place: settings blocks, tables, genre associations, query objects, display-query
// objects and the tables whose orphan articles are purged. TBaseXiBrv creates and registers
// what each list holds, in list order; the order is the one in which the base later walks
// its blocks and tables.
//
// Every object of the schema has its entry, built or not: an entry whose class does not exist
// yet has a null creation and is skipped in its place. Building a class means giving its
// entry its creation, never adding an entry.
//
//     {u"TXiDocJointEtablissement", &TCreateursBrv::XiDocJointEtablissement},
//
// A creation builds the object from the objects of the base it receives, which precede it
// in the lists, keeps it in the base's field and returns it; the base registers it.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <span>

class TBaseXi;
class TBaseXiBrv;
class TParametresBase;
class TRequetesXi;
class TXiClientServeur_;
struct TTypeInfo;

template <class T>
struct TEntreeSchema {
    const char16_t* Classe;
    T* (*Creer)(TBaseXiBrv& ABase); // null: not built yet
};
using TEntreeParametres = TEntreeSchema<TParametresBase>;
using TEntreeTable = TEntreeSchema<TXiClientServeur_>;
using TEntreeRequetes = TEntreeSchema<TRequetesXi>;

// One value of a genre enumeration and the table that holds the articles it designates.
struct TEntreeGenre {
    const char16_t* Enumeration;
    const char16_t* Valeur;
    const char16_t* Table;
    const TTypeInfo* Type = nullptr; // null: the enumeration is not built yet
    int64_t Ordinal = 0;
};

// A table whose class lives in a folder above this one (it is shared with another base) keeps
// its entry without creation here; that folder gives the creation by class name at static
// initialisation, and the entry is then created in its place. One creation per class: a second
// registration replaces the first.
void EnregistrerCreationTableBrv(const char16_t* AClasse, TXiClientServeur_* (*ACreer)(TBaseXiBrv& ABase));
// The creation of the entry: its own, else the one registered for its class; null when none.
TXiClientServeur_* (*CreationTableBrv(const TEntreeTable& AEntree))(TBaseXiBrv&);

std::span<const TEntreeParametres> SchemaParametresBrv();
std::span<const TEntreeTable> SchemaTablesBrv();
std::span<const TEntreeGenre> SchemaGenresBrv();
std::span<const TEntreeRequetes> SchemaRequetesBrv();
std::span<const TEntreeRequetes> SchemaRequetesVisuBrv();
// What the school base of this product adds to the display-query objects.
std::span<const TEntreeRequetes> SchemaRequetesVisuTlx();
// The table classes whose articles exist only for those that reference them.
std::span<const char16_t* const> SchemaTablesAPurgerBrv();

// A table whose orphan articles the base purges (those of hook 6 and the medical records) and
// a table whose articles reference them.
struct TReferenceAPurger {
    const char16_t* Table;
    const char16_t* Referencante;
};
// Every such reference, one line each, whether the referencing table is built or not: an article
// that a table the base lacks would reference looks like an orphan.
std::span<const TReferenceAPurger> SchemaReferencesAPurgerBrv();

// The registered table of exactly that class name; nil when none.
TXiClientServeur_* TableDeNomClasse(const TBaseXi& ABase, StringView ANomClasse);
// Declares in the base's genre association each entry whose enumeration is built and whose
// table the base holds, in list order.
void DeclarerGenres(TBaseXi& ABase, std::span<const TEntreeGenre> AEntrees);
