#pragma once
// The orientation nomenclature shipped beside the program ("Orientations.xml") and its loader.
// The file lists, level by level, the orientations open at the end of the year with their
// cycle and the nature of the decision, the specialities of each orientation and the options of
// each speciality:
//
//   <ORIENTATIONS VERSION="...">
//     <NIVEAU Libelle="3EME">
//       <ORIENTATION Libelle="2NDE GT" Cycle="L" Nature="Passage">
//         <SPECIALITE Libelle="...">
//           <OPTION Libelle="..." Libelle2="..." Libelle3="..."/>
//
// Names are compared exactly; other elements, text and attributes are ignored, a missing
// attribute reads as empty text. A binding class per element gives its attributes and its items
// (its child elements of the item name, in document order), and can write such a file.
//
// The file is read within limits: a document type declaration is refused, so is a file above
// the size limit, an element deeper than the depth limit, or an attribute or text longer than
// the text limit (TLimitesFichierOrientations). Nothing is fetched from outside.

#include "foundation/xml/DocumentXML.h"

#include <cstdint>
#include <functional>
#include <vector>

class TBaseXi;

// The limits of a nomenclature file; a file beyond one is refused whole.
struct TLimitesFichierOrientations {
    uint64_t TailleFichier = 16u << 20; // bytes
    size_t TailleTexte = 64u << 10;     // characters of one attribute or text node
    int32_t Profondeur = 256;           // elements nested
};

// One element of the file.
class TXMLNoeudOrientations {
public:
    TXMLNoeudOrientations() = default;
    explicit TXMLNoeudOrientations(TNoeudXML ANoeud) : FNoeud(std::move(ANoeud)) {}
    const TNoeudXML& Noeud() const { return FNoeud; }

protected:
    String Attribut(const char16_t* ANom) const { return FNoeud.GetAttribute(ANom); }
    void SetAttribut(const char16_t* ANom, const String& AValeur) const { FNoeud.SetAttribute(ANom, AValeur); }

    TNoeudXML FNoeud;
};

// An element whose items are its child elements named TItem::NomElement.
template <class TItem>
class TXMLCollectionOrientations : public TXMLNoeudOrientations {
public:
    using TXMLNoeudOrientations::TXMLNoeudOrientations;

    std::vector<TItem> Items() const {
        std::vector<TItem> items;
        for (TNoeudXML n = FNoeud.FirstChild(); n; n = n.NextSibling())
            if (n.NodeType() == ntElement && n.NodeName() == TItem::NomElement) items.emplace_back(n);
        return items;
    }
    int32_t Count() const { return int32_t(Items().size()); }
    // EListError when there is no item at that place (from 0).
    TItem Item(int32_t AIndex) const {
        const std::vector<TItem> items = Items();
        if (AIndex < 0 || size_t(AIndex) >= items.size()) throw EListError(u"Indice hors limites");
        return items[size_t(AIndex)];
    }
    // A new item after the last child.
    TItem Add() const { return TItem(FNoeud.AppendChild(FNoeud.OwnerDocument().CreateElement(TItem::NomElement))); }
    // A new item at that place among the items (after the last one when AIndex is Count).
    TItem Insert(int32_t AIndex) const {
        const std::vector<TItem> items = Items();
        if (AIndex < 0 || size_t(AIndex) > items.size()) throw EListError(u"Indice hors limites");
        const TNoeudXML nouveau = FNoeud.OwnerDocument().CreateElement(TItem::NomElement);
        return TItem(size_t(AIndex) == items.size() ? FNoeud.AppendChild(nouveau)
                                                    : FNoeud.InsertBefore(nouveau, items[size_t(AIndex)].Noeud()));
    }
};

class TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION : public TXMLNoeudOrientations {
public:
    static constexpr const char16_t* NomElement = u"OPTION";
    using TXMLNoeudOrientations::TXMLNoeudOrientations;
    String Libelle() const { return Attribut(u"Libelle"); }
    String Libelle2() const { return Attribut(u"Libelle2"); }
    String Libelle3() const { return Attribut(u"Libelle3"); }
    void SetLibelle(const String& A) const { SetAttribut(u"Libelle", A); }
    void SetLibelle2(const String& A) const { SetAttribut(u"Libelle2", A); }
    void SetLibelle3(const String& A) const { SetAttribut(u"Libelle3", A); }
};

class TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE
    : public TXMLCollectionOrientations<TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> {
public:
    static constexpr const char16_t* NomElement = u"SPECIALITE";
    using TXMLCollectionOrientations::TXMLCollectionOrientations;
    String Libelle() const { return Attribut(u"Libelle"); }
    void SetLibelle(const String& A) const { SetAttribut(u"Libelle", A); }
};

class TXMLORIENTATIONS_NIVEAU_ORIENTATION
    : public TXMLCollectionOrientations<TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> {
public:
    static constexpr const char16_t* NomElement = u"ORIENTATION";
    using TXMLCollectionOrientations::TXMLCollectionOrientations;
    String Libelle() const { return Attribut(u"Libelle"); }
    String Cycle() const { return Attribut(u"Cycle"); }
    String Nature() const { return Attribut(u"Nature"); }
    void SetLibelle(const String& A) const { SetAttribut(u"Libelle", A); }
    void SetCycle(const String& A) const { SetAttribut(u"Cycle", A); }
    void SetNature(const String& A) const { SetAttribut(u"Nature", A); }
};

class TXMLORIENTATIONS_NIVEAU : public TXMLCollectionOrientations<TXMLORIENTATIONS_NIVEAU_ORIENTATION> {
public:
    static constexpr const char16_t* NomElement = u"NIVEAU";
    using TXMLCollectionOrientations::TXMLCollectionOrientations;
    String Libelle() const { return Attribut(u"Libelle"); }
    void SetLibelle(const String& A) const { SetAttribut(u"Libelle", A); }
};

class TXMLORIENTATIONS : public TXMLCollectionOrientations<TXMLORIENTATIONS_NIVEAU> {
public:
    static constexpr const char16_t* NomElement = u"ORIENTATIONS";
    using TXMLCollectionOrientations::TXMLCollectionOrientations;
    String VERSION() const { return Attribut(u"VERSION"); }
    void SetVERSION(const String& A) const { SetAttribut(u"VERSION", A); }
};

// The root of the file: EFOpenError when it is missing, unreadable or refused by the limits,
// EDOMException when it is no well-formed XML or its document element is not ORIENTATIONS.
TXMLORIENTATIONS ChargerDocumentOrientations(const String& AFichier, const TLimitesFichierOrientations& ALimites = {});
// The root of a new, empty nomenclature (for writing one).
TXMLORIENTATIONS NouveauDocumentOrientations();

// The cycle of an orientation's text: "C" short, "L" long, ignoring case; anything else
// undetermined (blanks are not removed).
uint8_t CycleDeTexteOrientations(const String& ATexte);

// Creates in the base the levels, orientations, specialities, options and natures of the
// nomenclature file that the base lacks, and their links, through the tables' checked
// operations (specialities and their options' pairs through the installed creations, when
// they make them) in a base transaction (when the base has a transaction manager and none is open).
// Never raises: a missing or refused file creates nothing; a refusal ends the load there, what
// was created before stays.
void ChargerNomenclatureOrientations(TBaseXi* ABaseXi);

// How the loader makes a missing speciality of an orientation and a missing speciality-option
// pair: each returns whether it made the row, giving its number. The server installs its
// services' creations; an empty one, or one that made nothing (a base without those services),
// leaves the row to the tables' checked creation.
struct TCreationsOrientations {
    std::function<bool(TBaseXi* ABase, const String& ALibelle, uint32_t AOrientation, uint32_t& ANumero)> Specialite;
    std::function<bool(TBaseXi* ABase, uint32_t ASpecialite, uint32_t AOption, uint32_t& ANumero)> SpecialiteOption;
};

// The file the loader reads and its limits.
class TNomenclatureOrientations {
public:
    // "Orientations.xml" in the executable's folder unless set (empty: again that).
    static void SetFichier(const String& AFichier);
    static String Fichier();
    static void SetLimites(const TLimitesFichierOrientations& ALimites);
    static TLimitesFichierOrientations Limites();
    static void SetCreations(const TCreationsOrientations& ACreations);
    static const TCreationsOrientations& Creations();
};
