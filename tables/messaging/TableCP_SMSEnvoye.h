#pragma once
// The log of the text messages sent, common to the product family: the message's identifier
// given at sending (unique), when, about whom and to whom (kinds kept as the integers of their
// ordinals), from which template, the text, the delivery status, the cost and the product
// that sent it.

#include "foundation/rtl/DateTime.h"
#include "tables/pattern/TablePattern.h"
#include "tables/remaining/TableCP_RapportDImport.h"

#include <vector>

class TXiSMSTypeCP;

struct TypeSMSEnvoyeCP {
    uint32_t Ident;
    String VASMID; // identifier given when sent
    TDateTime DateEnvoi;
    int32_t _GenreCible; // ordinal of the family's kind of person
    String NomCible;
    String NomClasseCible;
    uint32_t NumeroCible;       // in the table of its kind; 0 when none
    int32_t _GenreDestinataire; // ordinal of the family's kind of person
    String NomDestinataire;
    String TelDestinataire;
    uint32_t NumeroDestinataire; // in the table of its kind; 0 when none
    String LibelleSMSType;       // as it was when sent
    uint32_t NumeroSMSType;      // 0 when none
    String Texte;
    int32_t CodeStatut;
    String Erreur;
    double Cout;
    TypeProduitMessage ProduitEnvoyeur;
    bool EstExtrait; // in the users' current extraction
};
TLX_RECORD(TypeSMSEnvoyeCP, Ident, VASMID, DateEnvoi, _GenreCible, NomCible, NomClasseCible, NumeroCible,
           _GenreDestinataire, NomDestinataire, TelDestinataire, NumeroDestinataire, LibelleSMSType,
           NumeroSMSType, Texte, CodeStatut, Erreur, Cout, ProduitEnvoyeur, EstExtrait)

class TXiSMSEnvoyeCP_Base : public TXiClientServeur<TypeSMSEnvoyeCP> {
    TLX_CLASS(TXiSMSEnvoyeCP_Base, TXiClientServeur<TypeSMSEnvoyeCP>)
public:
    explicit TXiSMSEnvoyeCP_Base(TXiSMSTypeCP* ASMSTypes);

    void DeclarerReferencements() override;

    TXiSMSTypeCP* SMSTypes() const { return FSMSTypes; }

    TIndexComparaison<TypeSMSEnvoyeCP>* IndexVASMID; // unique
    TIndexComparaison<TypeSMSEnvoyeCP>* IndexDateEnvoi;
    TIndexComparaison<TypeSMSEnvoyeCP>* IndexStatutErreur;
    TIndexComparaison<TypeSMSEnvoyeCP>* IndexGenreDestinataireDate;
    TIndexComparaison<TypeSMSEnvoyeCP>* IndexGenreNumeroDestinataire;
    TIndexComparaison<TypeSMSEnvoyeCP>* IndexProduitDate;
    TIndexComparaison<TypeSMSEnvoyeCP>* IndexDestinataire; // number, then kind
    TIndexComparaison<TypeSMSEnvoyeCP>* IndexCible;        // number, then kind
    TIndexComparaison<TypeSMSEnvoyeCP>* IndexSMSType;

protected:
    TXiSMSTypeCP* FSMSTypes;
};

class TXiSMSEnvoyeCP : public TXiSMSEnvoyeCP_Base {
    TLX_CLASS(TXiSMSEnvoyeCP, TXiSMSEnvoyeCP_Base)
public:
    using TXiSMSEnvoyeCP_Base::TXiSMSEnvoyeCP_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSMSEnvoyeCP(FSMSTypes); }

    // Each in the order of the index named after it.
    std::vector<uint32_t> NumerosSMSEnvoyesDeModele(uint32_t ASMSType);
    std::vector<uint32_t> NumerosSMSEnvoyesADestinataire(uint32_t ADestinataire, int32_t AGenre);
    std::vector<uint32_t> NumerosSMSEnvoyesSurCible(uint32_t ACible, int32_t AGenre);
    // The message of that identifier; 0 when none.
    uint32_t SMSEnvoyeDeVASMID(const String& AVASMID);
};
