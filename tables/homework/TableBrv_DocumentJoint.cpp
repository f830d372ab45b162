#include "tables/homework/TableBrv_DocumentJoint.h"

#include "tables/establishment/CheminFichierExterne.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TXiDocumentJoint_Base)
TLX_CLASS_IMPL(TXiDocumentJoint)

TXiDocumentJoint_Base::TXiDocumentJoint_Base(TXiFichierExterne* AFichiers, TXiProfesseur* AProfesseurs)
    : FFichiers(AFichiers), FProfesseurs(AProfesseurs) {
    IndexProfesseurLibelle = DeclarerIndex(true, {u"NumeroProfesseur", u"LienExterne.LibellePublie"});
    IndexFichierExterne = DeclarerIndex(false, {u"LienExterne.NumeroFichierExterne"});
}

void TXiDocumentJoint_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FFichiers) DeclarerReferencement(u"LienExterne.NumeroFichierExterne", FFichiers, true);
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
}

String TXiDocumentJoint::DossierDesDocumentsDuProfesseur(uint32_t AProfesseur) const {
    if (!FProfesseurs) throw EExceptionArticleInexistant(this, AProfesseur);
    const uint32_t ident = FProfesseurs->GetArticleExistant(AProfesseur)->Contenu().Ident;
    return UIntToStr(ident) + u"\\";
}

String TXiDocumentJoint::NomFichierDuProfesseur(uint32_t AProfesseur, const String& AFichier) const {
    return NomRelatifFichierExterneNormalise(DossierDesDocumentsDuProfesseur(AProfesseur) + AFichier);
}
