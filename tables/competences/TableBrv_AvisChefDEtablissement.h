#pragma once
// The opinions the head of the establishment gives on a pupil for the brevet. Five are
// predefined; the initial articles find or make them and protect them, and a protected opinion
// may be neither modified nor deleted. The protections are not stored: emptying the table
// forgets them. Labels are unique, orders may repeat.

#include "data/valuetypes/AvisEtVoeux.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

struct TypeAvisChefDEtablissement {
    uint32_t Ident;
    TypeOrigineCreationAvisChefDEtablissement OrigineCreation;
    String Libelle; // unique
    int32_t Ordre;
    bool Actif; // the opinion may be chosen
};
TLX_RECORD(TypeAvisChefDEtablissement, Ident, OrigineCreation, Libelle, Ordre, Actif)

class TXiAvisChefDEtablissement_Base : public TXiClientServeur<TypeAvisChefDEtablissement> {
    TLX_CLASS(TXiAvisChefDEtablissement_Base, TXiClientServeur<TypeAvisChefDEtablissement>)
public:
    TXiAvisChefDEtablissement_Base();

    TIndexComparaison<TypeAvisChefDEtablissement>* IndexLibelle; // unique
    TIndexComparaison<TypeAvisChefDEtablissement>* IndexOrdre;
    TIndexComparaison<TypeAvisChefDEtablissement>* IndexOrigine; // the predefined opinions, unique
};

class TXiAvisChefDEtablissement : public TXiAvisChefDEtablissement_Base {
    TLX_CLASS(TXiAvisChefDEtablissement, TXiAvisChefDEtablissement_Base)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiAvisChefDEtablissement; }
    TypeModeIndexation FiltreIndex(const TypeAvisChefDEtablissement& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    bool EstModifiable(uint32_t ANumero) override { return !FProteges.Contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FProteges.Contains(ANumero); }
    // Also forgets the protections.
    void Vider() override;

    // Protects an existing opinion; nothing for any other number.
    void ProtegerArticle(uint32_t ANumero);
    const TypeEnsembleCardinal& AvisProteges() const { return FProteges; }
    // 0 when none.
    uint32_t ChercherParLibelle(const String& ALibelle);
    // The five predefined opinions: by origin, else by label (which then takes the origin),
    // else (unless only looking) created active, after the table's articles; each found or
    // made is protected. Their numbers in the order of the origins (0 when none).
    std::vector<uint32_t> TrouverOuCreerAvisPredefinis(bool ARechercheSeule);
    // The label of an origin.
    static String LibelleDOrigine(TypeOrigineCreationAvisChefDEtablissement AOrigine);

private:
    TypeEnsembleCardinal FProteges;
};
