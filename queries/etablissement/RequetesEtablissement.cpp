#include "queries/etablissement/RequetesEtablissement.h"

#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

TLX_CLASS_IMPL(TRequetesCoordonnees)
TLX_CLASS_IMPL(TRequetesEtablissement)
TLX_CLASS_IMPL(TRequetesEtablissementBase)

// Addresses --------------------------------------------------------------------------------------

TypeCoordonnees TRequetesCoordonnees::LireOuVide(uint32_t ACoordonnees) {
    TypeCoordonnees c;
    if (!FCoordonnees->TryLireArticle(ACoordonnees, c)) FCoordonnees->InitialiserArticle(&c);
    return c;
}

void TRequetesCoordonnees::InfosAdresse(uint32_t ACoordonnees, TypeInfosAdresse& AInfos) {
    AInfos = TypeInfosAdresse{};
    const TypeCoordonnees c = LireOuVide(ACoordonnees);
    AInfos.Adresse1 = c.Adresse1;
    AInfos.Adresse2 = c.Adresse2;
    AInfos.Adresse3 = c.Adresse3;
    AInfos.Adresse4 = c.Adresse4;
    AInfos.CodePostal = c.CodePostal;
    TypeVille ville;
    const bool avecVille = FVilles->TryLireArticle(c.NumeroVille, ville);
    if (avecVille) AInfos.Ville = ville.Libelle;
    TypePays pays;
    if (FPays->TryLireArticle(c.NumeroPays, pays)) AInfos.Pays = pays.Nom;
    const uint32_t departement = c.NumeroDepartement != 0 ? c.NumeroDepartement
                                 : avecVille            ? ville.NumeroDepartement
                                                        : 0;
    TypeDepartement d;
    if (FDepartements->TryLireArticle(departement, d)) AInfos.CodeDepartement = d.Code;
    AInfos.NumeroVille = c.NumeroVille;
    AInfos.NumeroDepartement = departement;
    AInfos.NumeroPays = c.NumeroPays;
    AInfos.AdressePrivee = c.AdressePrivee;
    AInfos.CourrierPapierAutorise = c.CourrierPapierAutorise;
}

// Establishments ---------------------------------------------------------------------------------

void TRequetesEtablissement::Remplir(const TypeCoordonnees& AContact, TypeCoordonneesEtablissement& ACoordonnees) {
    ACoordonnees = TypeCoordonneesEtablissement{};
    ACoordonnees.Adresse1 = AContact.Adresse1;
    ACoordonnees.Adresse2 = AContact.Adresse2;
    ACoordonnees.Adresse3 = AContact.Adresse3;
    ACoordonnees.Adresse4 = AContact.Adresse4;
    ACoordonnees.CodePostal = AContact.CodePostal;
    ACoordonnees.NumeroVille = AContact.NumeroVille;
    ACoordonnees.NumeroDepartement = AContact.NumeroDepartement;
    ACoordonnees.NumeroPays = AContact.NumeroPays;
    ACoordonnees.TelSecretariat = AContact.TelephoneFixe;
    ACoordonnees.TelScolarite = AContact.TelephonePortable.Numero;
    ACoordonnees.Fax = AContact.AutreTelephone;
    ACoordonnees.SiteInternet = AContact.SiteInternet;
    ACoordonnees.EMail = AContact.Email;
}

uint32_t TRequetesEtablissement::NumeroCoordonnees(uint32_t AEtablissement) const {
    TypeEtablissement e;
    return FEtablissements->TryLireArticle(AEtablissement, e) ? e.NumeroCoordonnees : 0;
}

void TRequetesEtablissement::CoordonneesEtablissement(uint32_t AEtablissement,
                                                      TypeCoordonneesEtablissement& ACoordonnees) {
    Remplir(FRequetesCoordonnees->LireOuVide(NumeroCoordonnees(AEtablissement)), ACoordonnees);
}

void TRequetesEtablissement::CoordonneesEtablissementVides(TypeCoordonneesEtablissement& ACoordonnees) {
    Remplir(FRequetesCoordonnees->LireOuVide(0), ACoordonnees);
}

void TRequetesEtablissement::AdresseEtablissement(uint32_t AEtablissement, TypeInfosAdresse& AInfos) {
    FRequetesCoordonnees->InfosAdresse(NumeroCoordonnees(AEtablissement), AInfos);
}

void TRequetesEtablissement::TelephonesEtablissement(uint32_t AEtablissement, String& ASecretariat,
                                                     String& AScolarite, String& AFax) {
    TypeCoordonneesEtablissement c;
    CoordonneesEtablissement(AEtablissement, c);
    ASecretariat = c.TelSecretariat;
    AScolarite = c.TelScolarite;
    AFax = c.Fax;
}

std::vector<uint32_t> TRequetesEtablissement::EtablissementsDeLaVille(uint32_t AVille) {
    std::vector<uint32_t> etablissements;
    TypeEtablissement e;
    TypeCoordonnees c;
    for (uint32_t n : *FEtablissements)
        if (FEtablissements->TryLireArticle(n, e) && FCoordonnees->TryLireArticle(e.NumeroCoordonnees, c) &&
            c.NumeroVille == AVille)
            etablissements.push_back(n);
    return etablissements;
}

uint32_t TRequetesEtablissement::NombreEtablissementsDeLaVille(uint32_t AVille) {
    return uint32_t(EtablissementsDeLaVille(AVille).size());
}

uint32_t TRequetesEtablissement::ChercherEtablissement(const String& ARNE, const String& ANom, const String& AVille) {
    if (!ARNE.empty()) {
        if (const uint32_t n = FEtablissements->ChercherParRNE(ARNE)) return n;
        // The index may hold the number in another case.
        TypeEtablissement e;
        for (uint32_t n : *FEtablissements)
            if (FEtablissements->TryLireArticle(n, e) && AnsiSameText(e.NumeroRNE, ARNE)) return n;
        return 0;
    }
    if (ANom.empty() || AVille.empty()) return 0;
    TypeEtablissement e;
    TypeCoordonnees c;
    TypeVille v;
    for (uint32_t n : FEtablissements->NumerosParNom(ANom))
        if (FEtablissements->TryLireArticle(n, e) && FCoordonnees->TryLireArticle(e.NumeroCoordonnees, c) &&
            FVilles->TryLireArticle(c.NumeroVille, v) && AnsiSameText(v.Libelle, AVille))
            return n;
    return 0;
}

uint32_t TRequetesEtablissement::ChercherEtablissement(const String& ARNE, const String& ANom, uint32_t AVille) {
    TypeVille v;
    return ChercherEtablissement(ARNE, ANom, FVilles->TryLireArticle(AVille, v) ? v.Libelle : String());
}

// Establishments of the base ---------------------------------------------------------------------

bool TRequetesEtablissementBase::LireEtablissementEtNumero(uint32_t AEtablissementBase,
                                                           TypeEtablissement& AEtablissement, uint32_t& ANumero) {
    ANumero = 0;
    TypeEtablissementBase b;
    if (!FEtablissementsBase->TryLireArticle(AEtablissementBase, b) ||
        !FEtablissements->TryLireArticle(b.NumeroEtablissement, AEtablissement))
        return false;
    ANumero = b.NumeroEtablissement;
    return true;
}

bool TRequetesEtablissementBase::LireEtablissement(uint32_t AEtablissementBase, TypeEtablissement& AEtablissement) {
    uint32_t numero = 0;
    return LireEtablissementEtNumero(AEtablissementBase, AEtablissement, numero);
}

uint32_t TRequetesEtablissementBase::NumeroEtablissementDeBase(uint32_t AEtablissementBase) {
    TypeEtablissement e;
    uint32_t numero = 0;
    LireEtablissementEtNumero(AEtablissementBase, e, numero);
    return numero;
}

void TRequetesEtablissementBase::CoordonneesEtablissementBase(uint32_t AEtablissementBase,
                                                              TypeCoordonneesEtablissement& ACoordonnees) {
    const uint32_t etablissement = NumeroEtablissementDeBase(AEtablissementBase);
    if (etablissement == 0) {
        ACoordonnees = TypeCoordonneesEtablissement{};
        return;
    }
    FRequetesEtablissement->CoordonneesEtablissement(etablissement, ACoordonnees);
}

String TRequetesEtablissementBase::NumeroRNE(uint32_t AEtablissementBase) {
    TypeEtablissement e;
    return LireEtablissement(AEtablissementBase, e) ? e.NumeroRNE : String();
}

String TRequetesEtablissementBase::NumeroRNEDuRang(TypeRangEtablissement ARang) {
    TypeEtablissementBase b;
    for (uint32_t n : *FEtablissementsBase)
        if (FEtablissementsBase->TryLireArticle(n, b) && b.Rang == ARang) return NumeroRNE(n);
    return String();
}

uint32_t TRequetesEtablissementBase::EtablissementBaseDeRNE(const String& ARNE) {
    if (ARNE.empty()) return 0;
    for (uint32_t n : *FEtablissementsBase)
        if (AnsiSameText(NumeroRNE(n), ARNE)) return n;
    return 0;
}

uint32_t TRequetesEtablissementBase::NombreEtablissementsAvecRNE() {
    uint32_t nombre = 0;
    for (uint32_t n : *FEtablissementsBase)
        if (!NumeroRNE(n).empty()) ++nombre;
    return nombre;
}

bool TRequetesEtablissementBase::SansDateFichiersSconet() {
    bool auMoinsUn = false;
    TypeEtablissementBase b;
    for (uint32_t n : *FEtablissementsBase) {
        if (!FEtablissementsBase->TryLireArticle(n, b)) continue;
        if (b.DateFichiersSconet != 0) return false;
        auMoinsUn = true;
    }
    return auMoinsUn;
}

TypeStatutEtablissement TRequetesEtablissementBase::StatutEtablissement(uint32_t AEtablissementBase) {
    TypeEtablissement e;
    return LireEtablissement(AEtablissementBase, e) ? e.Statut : SE_Public;
}

TypeStatutEtablissement TRequetesEtablissementBase::StatutEtablissementPrincipal() {
    return StatutEtablissement(FEtablissementsBase->ChercherParRang(Et_Principal));
}
