#pragma once
// The documents teachers attach to lesson contents and pieces of work to do: a web address or
// a file of the external store, each owned by one teacher under a published label unique
// among his documents. A web address is data: the server stores and returns it, never opens
// it.

#include "data/valuetypes/LienExterne.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiFichierExterne;
class TXiProfesseur;

struct TypeDocumentJoint {
    uint32_t Ident;
    TypeLienExterne LienExterne;
    uint32_t NumeroProfesseur;
};
TLX_RECORD(TypeDocumentJoint, Ident, LienExterne, NumeroProfesseur)

class TXiDocumentJoint_Base : public TXiClientServeur<TypeDocumentJoint> {
    TLX_CLASS(TXiDocumentJoint_Base, TXiClientServeur<TypeDocumentJoint>)
public:
    TXiDocumentJoint_Base(TXiFichierExterne* AFichiers, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;

    TIndexComparaison<TypeDocumentJoint>* IndexProfesseurLibelle; // unique
    TIndexComparaison<TypeDocumentJoint>* IndexFichierExterne;

protected:
    TXiFichierExterne* FFichiers;
    TXiProfesseur* FProfesseurs;
};

class TXiDocumentJoint : public TXiDocumentJoint_Base {
    TLX_CLASS(TXiDocumentJoint, TXiDocumentJoint_Base)
public:
    using TXiDocumentJoint_Base::TXiDocumentJoint_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiDocumentJoint(FFichiers, FProfesseurs);
    }

    // By published label.
    std::vector<uint32_t> DocumentsDuProfesseur(uint32_t AProfesseur) {
        return NumerosParChamp(IndexProfesseurLibelle, &TypeDocumentJoint::NumeroProfesseur, AProfesseur);
    }
    static bool DocumentEstUnFichier(const TypeDocumentJoint& ADocument) {
        return ADocument.LienExterne.EstUnFichier();
    }
    // The folder of the external store that holds the teacher's files: his persistent ident in
    // decimal followed by "\". Raises EExceptionArticleInexistant for a missing teacher.
    String DossierDesDocumentsDuProfesseur(uint32_t AProfesseur) const;
    // The name under which the external store holds the teacher's file AFichier: the folder,
    // then the name, through the rule of external-file names ("/" between parts); empty when
    // the name is refused (absolute, "..", a drive...). Raises as the folder does.
    String NomFichierDuProfesseur(uint32_t AProfesseur, const String& AFichier) const;
};
