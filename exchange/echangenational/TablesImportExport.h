#pragma once
// The exchange tables: one table of records per record kind of the documents, each a table of the
// import kernel holding the records of one class. On import the reader fills them from the
// document and each table then transfers its records into the base; each remembers, in its
// translation map, the base article each of its records became (record number -> base number),
// which is how the records of later kinds find the articles made from the earlier ones.
//
// The controller creates the tables of the current direction in the order of TablesDuSchema,
// which is also the order in which they transfer.

#include "exchange/echangenational/TypesSTS.h"
#include "exchange/importdb/Table.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace echange_national {

class TArticleImportExport;
class TImportExport;

class TTableImportExport : public TTable {
    TLX_CLASS(TTableImportExport, TTable)
public:
    TTableImportExport(TClasseArticle AClasseArticle, bool AAvecIndex0, TBase* ABase)
        : TTable(AClasseArticle, AAvecIndex0, ABase) {}
    ~TTableImportExport() override;

    // The base table this kind is transferred to exists (its count is read on the base side).
    virtual bool AvecTableDeLaBase() const { return false; }
    virtual void AvantTransfert(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
        (void)AImportExport;
        AErreur = nullptr;
    }
    // Every record's transfer in primary order: a warning (bit 8) marks the table as warned
    // (unless it carries the display bit) and is dropped; an error with bit 4 stops and is the
    // result. A warned table answers "Warning(s) lors du transfert vers Tlx des données de type
    // %s" (status 136).
    virtual void Transferer(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur);
    // The records of this table that belong to a parent record (the writer's nesting, a record's
    // children); false for a kind that has no parent.
    virtual bool ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros);
    // The export: the table's records built from the base, then completed once every table is
    // built. Nothing by default.
    virtual void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
        (void)AImportExport;
        AErreur = nullptr;
    }
    virtual void Completer(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
        (void)AImportExport;
        AErreur = nullptr;
    }

    void AjouterTranslation(uint32_t ACle, uint32_t AValeur) { FTranslations[ACle] = AValeur; }
    bool TrouverTranslation(uint32_t ACle, uint32_t& AValeur) const;
    // The stored record of a number, its controller attached; null when none.
    TArticleImportExport* Enregistrement(uint32_t ANumero, TImportExport* AImportExport);
    // The record numbers in primary order.
    std::vector<uint32_t> Numeros();
    // A record filled by ARemplir added; NumeroArticleNul with "Erreur base de données" (status 4)
    // when it cannot be.
    uint32_t CreerEnregistrement(TImportExport* AImportExport, const std::function<void(TArticleImportExport&)>& ARemplir,
                                 ComPtr<IErreurStatut>& AErreur);

    TypeArticle FTypeArticle = AR_AUCUN;
    // Base articles counted when the transfer starts; after CompterArticlesCrees, those created.
    int32_t FNombreArticlesBase = 0;

protected:
    // The record of key text ACle, added holding the key alone when there is none (ACree then
    // true); NumeroArticleNul with "Erreur base de données" (status 4) when it cannot be added.
    uint32_t TrouverOuCreerParCle(TImportExport* AImportExport, const String& ACle, bool& ACree,
                                  ComPtr<IErreurStatut>& AErreur);
    // The records whose field AChamp holds ANumero (and, with AChampBooleen >= 0, whose Boolean
    // field holds AValeurBooleen), found from the first position of the index ANomIndex.
    std::vector<uint32_t> ParParent(const char16_t* ANomIndex, int32_t AChamp, uint32_t ANumero,
                                    int32_t AChampBooleen = -1, bool AValeurBooleen = false);

private:
    std::map<uint32_t, uint32_t> FTranslations;
    // ParParent's search articles, one per index and fields set (only those are ever set), with
    // the index's number: made at the first search, given back with the table.
    struct TRechercheParParent {
        const char16_t* NomIndex;
        int32_t Champ;
        int32_t ChampBooleen;
        int32_t Index;
        TArticle_* Cle;
    };
    std::vector<TRechercheParParent> FRecherchesParParent;
};

using TClasseTableImportExport = const TTable::TDescripteur*;

#define TLX_TABLE_STS_(Nom)                                                                                  \
    class Nom : public TTableImportExport {                                                                  \
        TLX_CLASS(Nom, TTableImportExport)                                                                   \
    public:                                                                                                  \
        using TTableImportExport::TTableImportExport;                                                        \
    };
TLX_TABLE_STS_(TTableImportExportAcademie)
TLX_TABLE_STS_(TTableImportExportCivilite)
TLX_TABLE_STS_(TTableImportExportGrade)
TLX_TABLE_STS_(TTableImportExportProgramme)
TLX_TABLE_STS_(TTableImportExportProfesseurPrincipal)
TLX_TABLE_STS_(TTableImportExportMEFAppartenance)
#undef TLX_TABLE_STS_

// The tables whose records the base side counts when the report is made.
#define TLX_TABLE_STS_BASE_(Nom)                                                                             \
    class Nom : public TTableImportExport {                                                                  \
        TLX_CLASS(Nom, TTableImportExport)                                                                   \
    public:                                                                                                  \
        using TTableImportExport::TTableImportExport;                                                        \
        bool AvecTableDeLaBase() const override { return true; }                                             \
    };
TLX_TABLE_STS_BASE_(TTableImportExportMEF)
#undef TLX_TABLE_STS_BASE_

class TTableImportExportUAJ : public TTableImportExport {
    TLX_CLASS(TTableImportExportUAJ, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    bool AvecTableDeLaBase() const override { return true; }
    // The establishment exported, under its number.
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

class TTableImportExportAnneeScolaire : public TTableImportExport {
    TLX_CLASS(TTableImportExportAnneeScolaire, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    // The year of the first day of the school year.
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

class TTableImportExportTypeAHE : public TTableImportExport {
    TLX_CLASS(TTableImportExportTypeAHE, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    // The allowance types read from the national data, with a code.
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
    // Re-establishing the correspondences: every allowance type loses its mark of the national data.
    void AvantTransfert(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

class TTableImportExportMatiere : public TTableImportExport {
    TLX_CLASS(TTableImportExportMatiere, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    bool AvecTableDeLaBase() const override { return true; }
    // One record per national subject code of the conforming subjects; several subjects of one
    // code share its record.
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

class TTableImportExportModCours : public TTableImportExport {
    TLX_CLASS(TTableImportExportModCours, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    // One record per national modality code; a modality without one takes that of "CG".
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

// The code a room takes in the document: its name trimmed, cut to 5 characters, trimmed and in
// upper case; when ALibre refuses it, the name cut so that it and a suffix "_1" to "_99" make 5
// characters. Empty when no code is free.
String CodeSalleExport(const String& ANom, const std::function<bool(const String&)>& ALibre);

class TTableImportExportSallesCours : public TTableImportExport {
    TLX_CLASS(TTableImportExportSallesCours, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    // Every room but the one that stands for no room, under its code (CodeSalleExport).
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
    // File exports: each room's group, under the code that group was exported with.
    void Completer(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
    // The code under which the room was exported; empty when none.
    String CodeDeSalle(uint32_t ASalle) const;

private:
    std::map<uint32_t, String> FCodesSalles;
};

class TTableImportExportFonction : public TTableImportExport {
    TLX_CLASS(TTableImportExportFonction, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    // One record per function code of the establishment's national teachers.
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

class TTableImportExportDivision : public TTableImportExport {
    TLX_CLASS(TTableImportExportDivision, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    bool AvecTableDeLaBase() const override { return true; }
    // The establishment's classes used in a course sent, under their national division's code;
    // outside the wizard one without national division stops the build (status 132).
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

class TTableImportExportContrat : public TTableImportExport {
    TLX_CLASS(TTableImportExportContrat, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    // Every contract but the one that stands for none, under its code.
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

class TTableImportExportGroupe : public TTableImportExport {
    TLX_CLASS(TTableImportExportGroupe, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    // The groups of a sent course that have a component, under their names in the document, with
    // the divisions of the establishment they take pupils from; in a private establishment a group
    // whose classes have different contracts stops the build (status 132).
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

class TTableImportExportMEFStat4 : public TTableImportExport {
    TLX_CLASS(TTableImportExportMEFStat4, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    // Every national MEFSTAT4 with its allowance flag.
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

class TTableImportExportTauxPonderation : public TTableImportExport {
    TLX_CLASS(TTableImportExportTauxPonderation, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    // Every weighting loses its mark of coming from the national system.
    void AvantTransfert(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

class TTableImportExportIndividu : public TTableImportExport {
    TLX_CLASS(TTableImportExportIndividu, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    bool AvecTableDeLaBase() const override { return true; }
    // The teachers used in a course sent, each under its national teacher's identifier with his
    // allowance hours; outside the wizard (which checked them) one without national teacher stops
    // the build (status 132).
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
    // Each individual, in key order, imports or updates its teacher by FModeRecuperation.
    void MettreAJourProfesseurs(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur);
    // 2 import the new teachers, 1 update the existing ones.
    uint8_t FModeRecuperation = 0;

private:
    // The teacher's hours of the establishment's allowance types sent, as ARE records of the
    // individual; the others warned of (not from the national data, or not positive).
    void AjouterARE(TImportExport* AImportExport, uint32_t AProfesseur, uint32_t AIndividu);
};

class TTableImportExportService : public TTableImportExport {
    TLX_CLASS(TTableImportExportService, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    bool ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) override;
    // The teaching services of the courses sent (ServiceDuCours for each); a course's error is
    // dropped and the build goes on.
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
    // One course into its service (made or found), its teachers' hours added; status 72 when no
    // service can be made or found.
    void ServiceDuCours(TImportExport* AImportExport, uint32_t ACours, ComPtr<IErreurStatut>& AErreur);
    // After a construction: each service that is not co-teaching makes its courses; co-teaching
    // services of one structure, modality and hours and other subjects make one course a batch.
    void GenererCoursDesServices(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur);

private:
    uint32_t TrouverOuCreerService(TImportExport* AImportExport, uint32_t AStructure, bool AEstGroupe,
                                   bool ACoEnseignement, uint32_t AModalite, uint32_t AMatiere,
                                   ComPtr<IErreurStatut>& AErreur);
    // The teacher's hours and weighting added to the service's teacher record of the individual;
    // that record, or none on failure.
    uint32_t AjouterEnseignant(TImportExport* AImportExport, uint32_t AService, uint32_t AIndividu, TypeDuree ADuree,
                               double ATaux, ComPtr<IErreurStatut>& AErreur);
    // A placed course under one of its teachers' records (the alternation sent, its day, start
    // and length, its first room when rooms are sent); nothing without a start label or an
    // alternation sent; a refusal traced.
    void AjouterCours(TImportExport* AImportExport, uint32_t AEnseignant, uint32_t AAlternance, uint32_t AJourSemaine,
                      const String& AHeureDebut, int32_t ADureeMinutes, uint32_t ASalle);
};

class TTableImportExportDisciplineProfesseur : public TTableImportExport {
    TLX_CLASS(TTableImportExportDisciplineProfesseur, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    // An individual with several disciplines: the longest ones take the total of the hours, the
    // others the duration -1.
    void AvantTransfert(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
    bool ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) override;
    void MettreAJourDisciplines(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur);
};

class TTableImportExportEnseignant : public TTableImportExport {
    TLX_CLASS(TTableImportExportEnseignant, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    bool ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) override;
    // The rates of the courses of one teacher in one service combined (the export's weighting):
    // AGenre 1 the rate as it was, 2 the weighted mean, 3 the dominant rate.
    double TauxPondereEnseignant(uint32_t AEnseignant, TypeDuree ADuree, double ATaux, uint8_t& AGenre,
                                 const std::function<bool(double)>& ATauxIssuDuSysteme);

private:
    struct TDureePonderee {
        TypeDuree FDureeCours;
        double FTauxPonderation;
    };
    std::map<uint32_t, std::vector<TDureePonderee>> FDureesPonderees;
};

class TTableImportExportDivisionAppartenance : public TTableImportExport {
    TLX_CLASS(TTableImportExportDivisionAppartenance, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    bool ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) override;
    // The membership of a division in a group: made with the head count, or, when there, its head
    // count grown by a non-zero one.
    void AjouterAppartenance(TImportExport* AImportExport, uint32_t AGroupe, uint32_t ADivision, uint32_t AEffectif,
                             ComPtr<IErreurStatut>& AErreur);
};

class TTableImportExportARE : public TTableImportExport {
    TLX_CLASS(TTableImportExportARE, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    bool ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) override;
    // An individual's hours of an allowance type (records of both kinds).
    void AjouterARE(TImportExport* AImportExport, uint32_t AIndividu, uint32_t ATypeAHE, TypeDuree AHeures,
                    ComPtr<IErreurStatut>& AErreur);
};

class TTableImportExportINDEMNITE : public TTableImportExport {
    TLX_CLASS(TTableImportExportINDEMNITE, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    // For each class sent with main teachers, the MEFSTAT4 of its division's first MEF granting the
    // allowance: one allowance per main teacher sent.
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
    // At most one allowance per division and per individual (two in a sensitive establishment),
    // in creation order, a removed one still counting; an excess raises its warning.
    void Completer(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
    // An individual's records, the first two only.
    bool ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) override;
};

class TTableImportExportHoraires : public TTableImportExport {
    TLX_CLASS(TTableImportExportHoraires, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    // One time slot per day the grid works: its first place's start and its last place's end.
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

class TTableImportExportAlternances : public TTableImportExport {
    TLX_CLASS(TTableImportExportAlternances, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    // The base's alternations of one frequency met by the year's weeks, under their codes.
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
    // File exports: the codes lose their "'" and give the short labels.
    void Completer(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

class TTableImportExportSemaines : public TTableImportExport {
    TLX_CLASS(TTableImportExportSemaines, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    bool ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) override;
    // The first days of the weeks of each alternation sent.
    void Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) override;
};

class TTableImportExportCours : public TTableImportExport {
    TLX_CLASS(TTableImportExportCours, TTableImportExport)
public:
    using TTableImportExport::TTableImportExport;
    bool ArticlesRattaches(TArticleImportExport* AParent, std::vector<uint32_t>& ANumeros) override;
};

// One entry of the table of table kinds: the schemas the table exists in, its class and its
// record class, in the order of creation and transfer.
struct TTypeTableSTS {
    TypeArticle Type;
    bool Export; // sieTlxVersSTS
    bool Import; // sieSTSVersTlx
    TClasseTableImportExport ClasseTable;
    TClasseArticle ClasseArticle;
};
const std::vector<TTypeTableSTS>& TablesDuSchema();

} // namespace echange_national
