#pragma once
// The medical record of a pupil (the pupil points to it): the family doctor, the consent to
// hospitalisation and the comments.

#include "tables/pattern/TablePattern.h"

struct TypeDossierMedical {
    uint32_t Ident;
    String NomMedecin;
    String TelephoneMedecin;
    bool HospitatlisationAutorise;
    String Commentaire;
    String CommentaireParent;
};
TLX_RECORD(TypeDossierMedical, Ident, NomMedecin, TelephoneMedecin, HospitatlisationAutorise, Commentaire,
           CommentaireParent)

class TXiDossierMedical_Base : public TXiClientServeur<TypeDossierMedical> {
    TLX_CLASS(TXiDossierMedical_Base, TXiClientServeur<TypeDossierMedical>)
};

class TXiDossierMedical : public TXiDossierMedical_Base {
    TLX_CLASS(TXiDossierMedical, TXiDossierMedical_Base)
};
