#pragma once
// The result of an operation on many articles at once (the "...Tableau" form of a service
// operation): one outcome per element, the count of successes and, by article number, the
// elements in error and those cancelled. It travels back to the client serialised, naming
// the elements by their persistent idents so that the numbers hold on the receiving side.
//
//     ComPtr<IEditionResultatOperationTableau> r(new TResultatOperationTableau);
//     r->SetTable(table);
//     for (uint32_t n : numeros)
//         try { Supprimer(n); r->AjouterReussite(); }
//         catch (Exception& e) { r->AjouterException(&e, n, AOption != OOT_AnnulerSiErreur); }
//     r->GetResultat(AResultat, AOption);
//
// Serialised form, after that of TResultat (count of children, then each child):
//
//   String   stored name of the table (the name of its persistence handler; empty for none)
//   int32    number of successes
//   int32    n, then n uint32   idents of the elements in error, in list order
//   int32    m, then m uint32   idents of the cancelled elements
//
// Reading finds the table through the stored base that the formatter's context names, and
// turns the idents back into that table's numbers. A result without a table (empty name)
// travels only without elements.

#include "foundation/collections/ListeDe.h"
#include "foundation/serialisation/Resultat.h"

#include <vector>

class TXiClientServeur_;

// What a caller asks of an array operation when an element fails.
enum TypeOptionOperationTableau : uint8_t {
    OOT_AnnulerSiErreur,               // the first element in error cancels the whole operation
    OOT_ContinuerSiErreur,             // an element in error is recorded and the operation goes on
    OOT_ContinuerSiErreurRetourSucces, // as above, and the result is handed back even when empty
};
TLX_ENUM(TypeOptionOperationTableau, OOT_AnnulerSiErreur, OOT_ContinuerSiErreur,
         OOT_ContinuerSiErreurRetourSucces)

// The side that fills the result.
struct IEditionResultatOperationTableau : virtual IInterface {
    static constexpr TGUID IID = TGUID::Parse("{FB5F824E-473C-45BC-8232-07B779DB1D13}");
    // The exception's result chain when it carries one, else an error with its message; True.
    virtual bool AjouterException(Exception* E, uint32_t ANumero, bool AContinuer) = 0;
    // Null is a success. An error without AContinuer raises the whole result at once.
    virtual bool AjouterResultatElement(IResultat* AResultat, uint32_t ANumero, bool AContinuer) = 0;
    // This result when the option asks for it always or when it holds a child; else null.
    virtual bool GetResultat(ComPtr<IResultat>& AResultat, TypeOptionOperationTableau AOption) = 0;
    virtual void AjouterReussite() = 0;
    virtual void AjouterErreur(uint32_t ANumero) = 0;
    virtual void AjouterAnnulation(uint32_t ANumero) = 0;
    virtual void AjouterResultat(IResultat* AResultat) = 0;
    // Numbers of deleted articles are then written as ident 0 instead of raising.
    virtual void SetSansControleExistence(bool AValeur) = 0;
    virtual void SetTable(TXiClientServeur_* ATable) = 0;
};

// The reading side: IResultat's operations, then these.
struct IResultatOperationTableau : virtual IResultat {
    static constexpr TGUID IID = TGUID::Parse("{936599E3-72BD-4AD9-BECD-C4E00036497F}");
    virtual int32_t NombreReussites() = 0;
    virtual void NumerosEnErreur(std::vector<uint32_t>& ANumeros) = 0;
    virtual void NumerosAnnules(std::vector<uint32_t>& ANumeros) = 0;
    virtual int32_t NombreErreurs() = 0;
};

class TResultatOperationTableau : public TResultat,
                                  public virtual IEditionResultatOperationTableau,
                                  public virtual IResultatOperationTableau {
    TLX_CLASS(TResultatOperationTableau, TResultat)
    TLX_INTERFACES(IEditionResultatOperationTableau, IResultatOperationTableau)
public:
    using TResultat::TResultat;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // At least one element is in error.
    bool EstErreur() override { return FNumerosEnErreur.Count() > 0; }
    // No success, at least one cancellation, and every element in error also cancelled.
    bool EstAnnulation() override;

    bool AjouterException(Exception* E, uint32_t ANumero, bool AContinuer) override;
    bool AjouterResultatElement(IResultat* AResultat, uint32_t ANumero, bool AContinuer) override;
    bool GetResultat(ComPtr<IResultat>& AResultat, TypeOptionOperationTableau AOption) override;
    void AjouterReussite() override { ++FNombreReussites; }
    void AjouterErreur(uint32_t ANumero) override { FNumerosEnErreur.Append(ANumero); }
    void AjouterAnnulation(uint32_t ANumero) override { FNumerosAnnules.Append(ANumero); }
    void AjouterResultat(IResultat* AResultat) override { TResultat::AjouterResultat(AResultat); }
    void SetSansControleExistence(bool AValeur) override { FSansControleExistence = AValeur; }
    void SetTable(TXiClientServeur_* ATable) override { FTable = ATable; }

    int32_t NombreReussites() override { return FNombreReussites; }
    void NumerosEnErreur(std::vector<uint32_t>& ANumeros) override;
    void NumerosAnnules(std::vector<uint32_t>& ANumeros) override;
    int32_t NombreErreurs() override { return FNumerosEnErreur.Count(); }

    TXiClientServeur_* Table() const { return FTable; }

private:
    void EcrireIdents(IFormatter* AFormateur, const TypeListeCardinal& ANumeros);
    void LireNumeros(IFormatter* AFormateur, TypeListeCardinal& ANumeros);

    int32_t FNombreReussites = 0;
    TypeListeCardinal FNumerosEnErreur;
    TypeListeCardinal FNumerosAnnules;
    TXiClientServeur_* FTable = nullptr;
    bool FSansControleExistence = false;
};

// The numbers in error of any result: those of an array-operation result, else none.
void NumerosEnErreurDeResultat(IInterface* AResultat, std::vector<uint32_t>& ANumeros);

namespace resultat_operation_tableau_messages {
inline constexpr const char16_t* STableInconnue = u"La table stockée \"%s\" est inconnue de la base";
inline constexpr const char16_t* SSansTable = u"Résultat d'opération sur un tableau sans table";
} // namespace resultat_operation_tableau_messages
