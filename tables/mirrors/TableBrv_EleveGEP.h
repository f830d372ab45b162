#pragma once
// The pupils of the national pupil-administration file, per establishment of the base: one per
// (surname, first name, date of birth).

#include "data/valuetypes/InfoNaissance.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiCoordonneesMemoire;
class TXiDivisionGEP;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiMEFGEP;
class TXiMotifDeSortie;
class TXiPays;
class TXiProvenance;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiStatutEleve;
class TXiVille;

struct TypeInfoAnneeEnCoursGEP {
    uint32_t NumeroMEFGEP;
    bool Redoublant;
    uint32_t NumeroRegimeEleve;
    uint32_t NumeroRegimeSortie;
    uint32_t NumeroStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
};
TLX_RECORD(TypeInfoAnneeEnCoursGEP, NumeroMEFGEP, Redoublant, NumeroRegimeEleve, NumeroRegimeSortie,
           NumeroStatutEleve, DateDebutScolarite, DateFinScolarite)

struct TypeInfoAnneePrecedenteGEP {
    uint32_t NumeroMEFGEP;
    String NomClasse;
    uint32_t NumeroEtablissement; // in the directory of establishments
};
TLX_RECORD(TypeInfoAnneePrecedenteGEP, NumeroMEFGEP, NomClasse, NumeroEtablissement)

struct TypeEleveGEP {
    uint32_t Ident;
    String Nom;
    String Prenom;
    String Prenom2;
    String Prenom3;
    String NumeroDansEtablissement;
    String NumeroNational;
    TypeInfoNaissance InfoNaissance;
    TypeInfoAnneeEnCoursGEP InfoAnneeEnCours;
    TypeInfoAnneePrecedenteGEP InfoAnneePrecedente;
    uint32_t NumeroDivision;           // 0 for none
    uint32_t NumeroCoordonneesMemoire; // 0 for none
    uint32_t NumeroProvenance;
    uint32_t NumeroMotifDeSortie;
    TDateTime DateEntreeEtablissement;
    TDateTime DateSortieEtablissement; // 0 while the pupil has not left
    bool ATraiter;
    bool AdhesionTransport;
    uint32_t IdPrv;
    uint32_t IdentSconet;
    uint32_t NumeroEtablissementBase;
    TDateTime DateModifSconet;
};
TLX_RECORD(TypeEleveGEP, Ident, Nom, Prenom, Prenom2, Prenom3, NumeroDansEtablissement, NumeroNational,
           InfoNaissance, InfoAnneeEnCours, InfoAnneePrecedente, NumeroDivision, NumeroCoordonneesMemoire,
           NumeroProvenance, NumeroMotifDeSortie, DateEntreeEtablissement, DateSortieEtablissement, ATraiter,
           AdhesionTransport, IdPrv, IdentSconet, NumeroEtablissementBase, DateModifSconet)

// What the pupils' mirror receives, in this order. A null table is not referenced.
struct TypeTablesEleveGEP {
    TXiCoordonneesMemoire* CoordonneesMemoire = nullptr;
    TXiDivisionGEP* Divisions = nullptr;
    TXiEtablissement* Etablissements = nullptr;
    TXiEtablissementBase* EtablissementsBase = nullptr;
    TXiMEFGEP* MEFGEP = nullptr;
    TXiMotifDeSortie* MotifsDeSortie = nullptr;
    TXiPays* Pays = nullptr;
    TXiProvenance* Provenances = nullptr;
    TXiRegimeEleve* RegimesEleve = nullptr;
    TXiRegimeSortie* RegimesSortie = nullptr;
    TXiStatutEleve* StatutsEleve = nullptr;
    TXiVille* Villes = nullptr;
};

class TXiEleveGEP_Base : public TXiClientServeur<TypeEleveGEP> {
    TLX_CLASS(TXiEleveGEP_Base, TXiClientServeur<TypeEleveGEP>)
public:
    explicit TXiEleveGEP_Base(const TypeTablesEleveGEP& ATables);

    void DeclarerReferencements() override;
    const TypeTablesEleveGEP& Tables() const { return FTables; }

    TIndexComparaison<TypeEleveGEP>* IndexIdentite; // unique
    TIndexComparaison<TypeEleveGEP>* IndexNumeroDansEtablissement;
    TIndexComparaison<TypeEleveGEP>* IndexNumeroNational;
    TIndexComparaison<TypeEleveGEP>* IndexEtablissementBase;
    TIndexComparaison<TypeEleveGEP>* IndexIdentSconet;
    TIndexComparaison<TypeEleveGEP>* IndexCoordonneesMemoire;
    TIndexComparaison<TypeEleveGEP>* IndexDivision;
    TIndexComparaison<TypeEleveGEP>* IndexEtablissementPrecedent;
    TIndexComparaison<TypeEleveGEP>* IndexMEFGEPAnneeEnCours;
    TIndexComparaison<TypeEleveGEP>* IndexMEFGEPAnneePrecedente;
    TIndexComparaison<TypeEleveGEP>* IndexMotifDeSortie;
    TIndexComparaison<TypeEleveGEP>* IndexPaysNaissance;
    TIndexComparaison<TypeEleveGEP>* IndexPaysNationalite;
    TIndexComparaison<TypeEleveGEP>* IndexProvenance;
    TIndexComparaison<TypeEleveGEP>* IndexRegimeEleve;
    TIndexComparaison<TypeEleveGEP>* IndexRegimeSortie;
    TIndexComparaison<TypeEleveGEP>* IndexStatutEleve;
    TIndexComparaison<TypeEleveGEP>* IndexVilleNaissance;

protected:
    TypeTablesEleveGEP FTables;
};

class TXiEleveGEP : public TXiEleveGEP_Base {
    TLX_CLASS(TXiEleveGEP, TXiEleveGEP_Base)
public:
    using TXiEleveGEP_Base::TXiEleveGEP_Base;

    TXiClientServeur_* CreerTableVide() const override { return new TXiEleveGEP(FTables); }
    // On the default exit regime and the base's principal establishment.
    void RemplirArticleDefaut(TypeEleveGEP& ARecord) override;

    // Names ignoring case; 0 when none.
    uint32_t ChercherParIdentite(const String& ANom, const String& APrenom, TDateTime ADateNaissance);
    // The pupil left before the date (0: today).
    bool EstSortiAvant(uint32_t ANumero, TDateTime ADate) const;

    // The pupils naming that article, in index order.
    std::vector<uint32_t> NumerosParCoordonnees(uint32_t N);
    std::vector<uint32_t> NumerosParDivision(uint32_t N);
    std::vector<uint32_t> NumerosParEtablissement(uint32_t N);
    std::vector<uint32_t> NumerosParMEFGEPAnneeEnCours(uint32_t N);
    std::vector<uint32_t> NumerosParMEFGEPAnneePrecedente(uint32_t N);
    std::vector<uint32_t> NumerosParMotifDeSortie(uint32_t N);
    std::vector<uint32_t> NumerosParPaysNaissance(uint32_t N);
    std::vector<uint32_t> NumerosParPaysNationalite(uint32_t N);
    std::vector<uint32_t> NumerosParProvenance(uint32_t N);
    std::vector<uint32_t> NumerosParRegimeEleve(uint32_t N);
    std::vector<uint32_t> NumerosParRegimeSortie(uint32_t N);
    std::vector<uint32_t> NumerosParStatutEleve(uint32_t N);
    std::vector<uint32_t> NumerosParVilleNaissance(uint32_t N);
};
