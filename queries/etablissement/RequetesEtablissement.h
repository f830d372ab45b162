#pragma once
// Postal addresses and the establishments of a base: the address of a contact record with the
// names of its town, country and department; the contact details of an establishment from its
// contact record (a blank record when it has none); the establishments of a town; finding an
// establishment by its national number (UAI) or by its name and town; and the base's own
// establishments (the principal one has rank 0) with their UAI and status. Names, towns and
// UAI compare without case, by the user's locale.

#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"
#include "queries/frame/CadreRequetes.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/Type_Etablissement.h"

#include <vector>

class TXiCoordonnees;
class TXiDepartement;
class TXiEtablissementBase;
class TXiPays;
class TXiVille;
struct TypeCoordonnees;

struct TypeInfosAdresse {
    String Adresse1;
    String Adresse2;
    String Adresse3;
    String Adresse4;
    String CodePostal;
    String Ville;
    String Pays;
    String CodeDepartement;
    uint32_t NumeroVille = 0;
    uint32_t NumeroDepartement = 0;
    uint32_t NumeroPays = 0;
    bool AdressePrivee = false;
    bool CourrierPapierAutorise = false;
};

class TRequetesCoordonnees : public TRequetesXi {
    TLX_CLASS(TRequetesCoordonnees, TRequetesXi)
public:
    TRequetesCoordonnees(TXiCoordonnees* ACoordonnees, TXiVille* AVilles, TXiPays* APays,
                         TXiDepartement* ADepartements)
        : FCoordonnees(ACoordonnees), FVilles(AVilles), FPays(APays), FDepartements(ADepartements) {}

    // From the table's blank record when the contact record does not exist. The department is
    // the record's own, else its town's.
    void InfosAdresse(uint32_t ACoordonnees, TypeInfosAdresse& AInfos);
    // The record, or the table's blank record.
    TypeCoordonnees LireOuVide(uint32_t ACoordonnees);

private:
    TXiCoordonnees* FCoordonnees;
    TXiVille* FVilles;
    TXiPays* FPays;
    TXiDepartement* FDepartements;
};

class TRequetesEtablissement : public TRequetesXi {
    TLX_CLASS(TRequetesEtablissement, TRequetesXi)
public:
    TRequetesEtablissement(TXiEtablissement* AEtablissements, TXiCoordonnees* ACoordonnees, TXiVille* AVilles,
                           TXiPays* APays, TXiDepartement* ADepartements, TRequetesCoordonnees* ARequetesCoordonnees)
        : FEtablissements(AEtablissements), FCoordonnees(ACoordonnees), FVilles(AVilles), FPays(APays),
          FDepartements(ADepartements), FRequetesCoordonnees(ARequetesCoordonnees) {}

    void CoordonneesEtablissement(uint32_t AEtablissement, TypeCoordonneesEtablissement& ACoordonnees);
    void CoordonneesEtablissementVides(TypeCoordonneesEtablissement& ACoordonnees);
    void AdresseEtablissement(uint32_t AEtablissement, TypeInfosAdresse& AInfos);
    void TelephonesEtablissement(uint32_t AEtablissement, String& ASecretariat, String& AScolarite, String& AFax);
    // In table order.
    std::vector<uint32_t> EtablissementsDeLaVille(uint32_t AVille);
    uint32_t NombreEtablissementsDeLaVille(uint32_t AVille);
    // By UAI when one is given (name and town then ignored), else the first of that name whose
    // address's town has that name; 0 when none.
    uint32_t ChercherEtablissement(const String& ARNE, const String& ANom, const String& AVille);
    uint32_t ChercherEtablissement(const String& ARNE, const String& ANom, uint32_t AVille);

private:
    static void Remplir(const TypeCoordonnees& AContact, TypeCoordonneesEtablissement& ACoordonnees);
    uint32_t NumeroCoordonnees(uint32_t AEtablissement) const;

    TXiEtablissement* FEtablissements;
    TXiCoordonnees* FCoordonnees;
    TXiVille* FVilles;
    TXiPays* FPays;
    TXiDepartement* FDepartements;
    TRequetesCoordonnees* FRequetesCoordonnees;
};

class TRequetesEtablissementBase : public TRequetesXi {
    TLX_CLASS(TRequetesEtablissementBase, TRequetesXi)
public:
    TRequetesEtablissementBase(TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
                               TXiCoordonnees* ACoordonnees, TRequetesCoordonnees* ARequetesCoordonnees,
                               TRequetesEtablissement* ARequetesEtablissement)
        : FEtablissements(AEtablissements), FEtablissementsBase(AEtablissementsBase), FCoordonnees(ACoordonnees),
          FRequetesCoordonnees(ARequetesCoordonnees), FRequetesEtablissement(ARequetesEtablissement) {}

    // True when the base establishment and its establishment both exist.
    bool LireEtablissement(uint32_t AEtablissementBase, TypeEtablissement& AEtablissement);
    bool LireEtablissementEtNumero(uint32_t AEtablissementBase, TypeEtablissement& AEtablissement,
                                   uint32_t& ANumero);
    // 0 when missing.
    uint32_t NumeroEtablissementDeBase(uint32_t AEtablissementBase);
    // All empty when missing.
    void CoordonneesEtablissementBase(uint32_t AEtablissementBase, TypeCoordonneesEtablissement& ACoordonnees);
    String NumeroRNE(uint32_t AEtablissementBase);
    String NumeroRNEDuRang(TypeRangEtablissement ARang);
    String NumeroRNEPrincipal() { return NumeroRNEDuRang(Et_Principal); }
    // The first in table order; 0 when none or for an empty number.
    uint32_t EtablissementBaseDeRNE(const String& ARNE);
    uint32_t NombreEtablissementsAvecRNE();
    // The table is not empty and no national pupil files were read for any of them.
    bool SansDateFichiersSconet();
    bool RNEPrincipalVide() { return NumeroRNEPrincipal().empty(); }
    // SE_Public (0) when missing.
    TypeStatutEtablissement StatutEtablissement(uint32_t AEtablissementBase);
    TypeStatutEtablissement StatutEtablissementPrincipal();

private:
    TXiEtablissement* FEtablissements;
    TXiEtablissementBase* FEtablissementsBase;
    TXiCoordonnees* FCoordonnees;
    TRequetesCoordonnees* FRequetesCoordonnees;
    TRequetesEtablissement* FRequetesEtablissement;
};
