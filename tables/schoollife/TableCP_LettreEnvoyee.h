#pragma once
// The letters sent, common to the product family: to whom (a kind of person and, when it is
// known, its article), about whom, from which template and product, when, and the document
// kept as an external file. The kinds are kept as the integers of their ordinals.

#include "data/valuetypes/EnumerationsMessages.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Set.h"
#include "tables/pattern/TablePattern.h"
#include "tables/remaining/TableCP_RapportDImport.h"

#include <vector>

class TXiEntete;
class TXiFichierExterne;
class TXiLettreTypeCP;

// How a letter was sent: on paper, by e-mail.
enum TypeMediaMessage : uint8_t { MLE_Lettre, MLE_Courriel };
TLX_ENUM(TypeMediaMessage, MLE_Lettre, MLE_Courriel)
using TypeMediaLettreEnvoyee = TSet<TypeMediaMessage>;

struct TypeLettreEnvoyeeCP {
    uint32_t Ident;
    int32_t _GenreDestinataire; // ordinal of TypeGenreIndividuMessage
    String NomDestinataire;
    uint32_t NumeroDestinataire; // in the table of its kind; 0 when none
    int32_t _GenreCible;         // ordinal of TypeGenreIndividuMessage
    String NomCible;
    String NomClasseCible;
    uint32_t NumeroCible; // in the table of its kind; 0 when none
    int32_t _Categorie;   // ordinal of TypeCategorieMessage
    TDateTime DateEnvoi;
    uint32_t NumeroFichierExterne; // the document sent; 0 when none
    String LibelleLettreType;      // as it was when sent
    uint32_t NumeroLettreType;     // 0 when none
    TypeProduitMessage ProduitEnvoyeur;
    uint32_t NumeroEntete; // 0 when none
    TypeMediaLettreEnvoyee Media;
};
TLX_RECORD(TypeLettreEnvoyeeCP, Ident, _GenreDestinataire, NomDestinataire, NumeroDestinataire, _GenreCible, NomCible,
           NomClasseCible, NumeroCible, _Categorie, DateEnvoi, NumeroFichierExterne, LibelleLettreType,
           NumeroLettreType, ProduitEnvoyeur, NumeroEntete, Media)

class TXiLettreEnvoyeeCP_Base : public TXiClientServeur<TypeLettreEnvoyeeCP> {
    TLX_CLASS(TXiLettreEnvoyeeCP_Base, TXiClientServeur<TypeLettreEnvoyeeCP>)
public:
    TXiLettreEnvoyeeCP_Base(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes, TXiLettreTypeCP* ALettresTypes);

    void DeclarerReferencements() override;

    TXiEntete* Entetes() const { return FEntetes; }
    TXiFichierExterne* FichiersExternes() const { return FFichiersExternes; }
    TXiLettreTypeCP* LettresTypes() const { return FLettresTypes; }

    TIndexComparaison<TypeLettreEnvoyeeCP>* IndexLettreType;
    TIndexComparaison<TypeLettreEnvoyeeCP>* IndexDestinataireDate;
    TIndexComparaison<TypeLettreEnvoyeeCP>* IndexGenreNumeroDestinataire;
    TIndexComparaison<TypeLettreEnvoyeeCP>* IndexProduitDate;
    TIndexComparaison<TypeLettreEnvoyeeCP>* IndexDestinataire; // number, then kind
    TIndexComparaison<TypeLettreEnvoyeeCP>* IndexCible;        // number, then kind
    TIndexComparaison<TypeLettreEnvoyeeCP>* IndexEntete;
    TIndexComparaison<TypeLettreEnvoyeeCP>* IndexFichierExterne;

private:
    TXiEntete* FEntetes;
    TXiFichierExterne* FFichiersExternes;
    TXiLettreTypeCP* FLettresTypes;
};

class TXiLettreEnvoyeeCP : public TXiLettreEnvoyeeCP_Base {
    TLX_CLASS(TXiLettreEnvoyeeCP, TXiLettreEnvoyeeCP_Base)
public:
    using TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiLettreEnvoyeeCP(Entetes(), FichiersExternes(), LettresTypes());
    }

    std::vector<uint32_t> LettresDuModele(uint32_t ALettreType);
    std::vector<uint32_t> LettresDuDestinataire(uint32_t ADestinataire, int32_t AGenre);
    std::vector<uint32_t> LettresDeLaCible(uint32_t ACible, int32_t AGenre);
    // The name under which the document file is made: the name, unchanged.
    static String NomFichierLettreEnvoyee(const String& ANom) { return ANom; }
};
