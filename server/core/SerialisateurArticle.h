#pragma once
// A whole table article as a parameter of a service call: it travels in its table's net form,
// exactly as in the table's block of a base stream (its stored record, no canary), copied and
// emptied with the table's own routines. A service declares such a parameter when it registers:
//
//     DeclarerSerialisateurArticle(info.get(), u"ModifierSurModele", u"AUtilisateur", utilisateurs);
//
// Own description (complete form): Integer the article's size | the net table's name. Read on
// a peer, the name is looked up in the reading formatter's context; a name it does not know
// fails (EInvalidCast) instead of binding another table.

#include "transport/invocation/SerialisateursParametres.h"

class TNetXi;
class TXi;

class TSerialisateurArticle : public TSerialisateurParametreRaw {
    TLX_CLASS(TSerialisateurArticle, TSerialisateurParametreRaw)
public:
    explicit TSerialisateurArticle(bool AvecComptageReferences = true)
        : TSerialisateurParametreRaw(AvecComptageReferences) {}
    // Not owned.
    explicit TSerialisateurArticle(TXi* ATable);

    void CopierMemoire(const void* ASource, void* ADestination, bool ALibererDestination) override;
    void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
    // The stored record of the article, through the net table.
    void EcrireValeur(const void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void LireValeur(void* AValeur, IFormatter* AFormateur, bool ASurPlace) override;
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TXi* Table() const { return FTable; }

protected:
    // Then "NomNetTable".
    void TracerElements(IFormatter* AFormateur) override;

private:
    // The table's net table: its persistence handler, else the block of its name in the
    // formatter's context.
    TNetXi* NetTable(IFormatter* AFormateur);
    String NomNetTable() const;

    TXi* FTable = nullptr;
    TNetXi* FNetTable = nullptr;
    String FNom;
};

// The parameter at APath of the method AMethode carries whole articles of ATable.
void DeclarerSerialisateurArticle(IInfoServiceInvocable* AInfo, const String& AMethode, const String& AChemin,
                                  TXi* ATable);
