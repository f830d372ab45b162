#pragma once
// The documents attached at the level of the establishment: a web address or a file of the
// external store, published under a label unique in the table. A web address is data: the
// server stores and returns it, never opens it.

#include "data/valuetypes/LienExterne.h"
#include "tables/pattern/TablePattern.h"

class TXiFichierExterne;

struct TypeDocJointEtablissement {
    uint32_t Ident;
    TypeLienExterne LienExterne;
};
TLX_RECORD(TypeDocJointEtablissement, Ident, LienExterne)

class TXiDocJointEtablissement_Base : public TXiClientServeur<TypeDocJointEtablissement> {
    TLX_CLASS(TXiDocJointEtablissement_Base, TXiClientServeur<TypeDocJointEtablissement>)
public:
    explicit TXiDocJointEtablissement_Base(TXiFichierExterne* AFichiers);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeDocJointEtablissement>* IndexLibelle; // unique
    TIndexComparaison<TypeDocJointEtablissement>* IndexFichierExterne;

protected:
    TXiFichierExterne* FFichiers;
};

class TXiDocJointEtablissement : public TXiDocJointEtablissement_Base {
    TLX_CLASS(TXiDocJointEtablissement, TXiDocJointEtablissement_Base)
public:
    using TXiDocJointEtablissement_Base::TXiDocJointEtablissement_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiDocJointEtablissement(FFichiers); }

    // 0 when none.
    uint32_t DocumentDeLibelle(const String& ALibelle);
    // The folder, under the root of the establishment documents' external files, where a new
    // document's file goes: none, so the file name alone is the relative path.
    static String DossierDesDocuments() { return String(); }
};
