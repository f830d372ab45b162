#pragma once
// The rooms, the fourth kind of timetable resource. Each lies on a site; a room that can hold
// several courses at once (more than one occurrence) can also serve as a room group
// (TableBrv_RelationSalles.h). One reserved article, the empty room (empty name), can be
// neither modified nor deleted.

#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiSite;

struct TypeSalle {
    uint32_t Ident;
    String Nom;
    int32_t NombreDOccurences; // courses held at the same time; 1 for an ordinary room
    uint32_t Capacite;         // seats
    uint32_t NumeroSite;       // required
    bool EstExtraite;          // in the current extraction
    String Infos;
    String EmailResponsable;
};
TLX_RECORD(TypeSalle, Ident, Nom, NombreDOccurences, Capacite, NumeroSite, EstExtraite, Infos, EmailResponsable)

class TXiSalle_Base : public TXiClientServeur<TypeSalle> {
    TLX_CLASS(TXiSalle_Base, TXiClientServeur<TypeSalle>)
public:
    explicit TXiSalle_Base(TXiSite* ASites);

    void DeclarerReferencements() override;

    TXiSite* Sites() const { return FSites; }

    TIndexComparaison<TypeSalle>* IndexNom;
    // Extracted rooms first, then by name.
    TIndexComparaison<TypeSalle>* IndexExtraiteNom;
    TIndexComparaison<TypeSalle>* IndexSite;

protected:
    TXiSite* FSites;
};

class TXiSalle : public TXiSalle_Base {
    TLX_CLASS(TXiSalle, TXiSalle_Base)
public:
    explicit TXiSalle(TXiSite* ASites);

    TXiClientServeur_* CreerTableVide() const override { return new TXiSalle(FSites); }
    // One occurrence, on the principal site.
    void RemplirArticleDefaut(TypeSalle& ARecord) override;
    // Never the empty room.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    // Also forgets the empty room.
    void Vider() override;
    // What the table keeps when it takes over another: the empty room.
    void ReprendreEtat(const TXiSalle& AAutre) { FNumeroSalleVide = AAutre.FNumeroSalleVide; }

    // 0 until the empty room is found or made; follows the base's transactions.
    uint32_t NumeroSalleVide() const { return FNumeroSalleVide; }
    // Finds the room of empty name, or (unless only looking) creates it with the default
    // values; remembers its number (0 when none). Creating it needs the principal site.
    uint32_t TrouverOuCreerSalleVide(bool ARechercheSeule);

    // The room of that name, ignoring case; 0 when none.
    uint32_t ChercherParNom(const String& ANom);
    std::vector<uint32_t> NumerosSallesDuSite(uint32_t ASite);
    // Every room but the empty one, in name order.
    std::vector<uint32_t> NumerosSallesNonReservees();
    // The room exists and holds more than one course at a time.
    bool EstMultiOccurrence(uint32_t ASalle) const;
    // 0 when the room does not exist.
    int32_t GetNombreDOccurences(uint32_t ASalle) const;
    uint32_t GetNumeroSite(uint32_t ASalle) const;
    // Sets the extraction flag without the checks; False for the empty room, a missing room
    // or an unchanged value.
    bool ModifierEstExtraite(uint32_t ASalle, bool AValeur);

private:
    uint32_t FNumeroSalleVide = 0;
};
