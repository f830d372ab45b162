#include "exchange/exports/TablesReferencesVarenta.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_RelationProfessionSituation.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_Site.h"

#include <cmath>

namespace TablesReferencesVarentaImpl {

// The six coded lists: identifier, long and short labels, Sconet code of AObjet.
template <class T>
void ExporterListeCodee(const TXiClientServeur<T>& ASource, IExportTable& ATable, const String& AObjet,
                        int32_t ALargeurCode, const String& ADescriptionCode) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant " + AObjet);
    auto* libl = t.Chaine(u"LIBL", 40, u"Libellé long " + AObjet);
    auto* libc = t.Chaine(u"LIBC", 10, u"Libellé court " + AObjet);
    auto* code = t.Chaine(u"CODEGEP", ALargeurCode, ADescriptionCode);
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(ASource, [&](uint32_t, const T& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(libl, r.LibelleLong);
            SetTexteVarenta(libc, r.LibelleCourt);
            SetTexteVarenta(code, r.CodeSconet);
        });
    });
}

template <class T>
void ExporterListeCodee(const TXiClientServeur<T>& ASource, IExportTable& ATable, const String& AObjet,
                        int32_t ALargeurCode) {
    ExporterListeCodee(ASource, ATable, AObjet, ALargeurCode, u"Code Sconet " + AObjet);
}

// Tables of an identifier and one text.
template <class T>
void ExporterIdentTexte(const TXiClientServeur<T>& ASource, IExportTable& ATable, const String& ADescriptionIdent,
                        const String& ANom, int32_t ALargeur, const String& ADescription, String T::*ATexte) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, ADescriptionIdent);
    auto* texte = t.Chaine(ANom, ALargeur, ADescription);
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(ASource, [&](uint32_t, const T& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(texte, r.*ATexte);
        });
    });
}

} // namespace TablesReferencesVarentaImpl

using TablesReferencesVarentaImpl::ExporterIdentTexte;
using TablesReferencesVarentaImpl::ExporterListeCodee;

void ExporterTableMatiere(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la matière");
    auto* code = t.Chaine(u"CODE", 16, u"Code de la matière");
    auto* libelle = t.Chaine(u"LIBELLE", 30, u"Libellé de la matière");
    auto* couleur = t.Num(u"COULEUR", 10, u"Couleur de la matière");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiMatiere(), [&](uint32_t, const TypeMatiere& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(code, r.Code);
            SetTexteVarenta(libelle, r.Libelle);
            couleur->SetValeur(r.CouleurMatiere);
        });
    });
}

void ExporterTableCivilite(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la civilité");
    auto* nom = t.Chaine(u"NOM", 20, u"Nom de la civilité");
    auto* origine = t.Num(u"ORIGINE", 10, u"Origine de création de la civilité");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiCivilite(), [&](uint32_t, const TypeCivilite& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(nom, r.Nom);
            origine->SetValeur(r.OrigineCreation);
        });
    });
}

void ExporterTablePays(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant du pays");
    auto* code = t.Chaine(u"CODE", 3, u"Code du pays");
    auto* nom = t.Chaine(u"NOM", 30, u"Nom du pays");
    auto* nat = t.Chaine(u"NAT", 30, u"Nationalité du pays");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiPays(), [&](uint32_t, const TypePays& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(code, r.Code);
            SetTexteVarenta(nom, r.Nom);
            SetTexteVarenta(nat, r.Nationalite);
        });
    });
}

void ExporterTableDepartement(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant du département");
    auto* code = t.Chaine(u"CODEDPT", 3, u"Code du département");
    auto* libelle = t.Chaine(u"LIBELLE", 30, u"Libellé du département");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiDepartement(), [&](uint32_t, const TypeDepartement& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(code, r.Code);
            SetTexteVarenta(libelle, r.Libelle);
        });
    });
}

void ExporterTableVille(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TXiDepartement& departements = *AContexte.Base->XiDepartement();
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la ville");
    auto* libelle = t.Chaine(u"LIBELLE", 30, u"Libellé de la ville");
    auto* codeDpt = t.Chaine(u"CODEDPT", 3, u"Code du département de la ville");
    auto* commune = t.Chaine(u"CODECOMINS", 5, u"Code de la commune");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiVille(), [&](uint32_t, const TypeVille& r) {
        TypeDepartement departement{};
        if (r.NumeroDepartement == 0 || !departements.TryLireArticle(r.NumeroDepartement, departement))
            departement.Code.clear();
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(libelle, r.Libelle);
            SetTexteVarenta(codeDpt, departement.Code);
            SetTexteVarenta(commune, r.CodeCommuneInsee);
        });
    });
}

void ExporterTableProfession(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    ExporterListeCodee(*AContexte.Base->XiProfession(), ATable, u"de la profession", 2);
}

void ExporterTableSituation(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    ExporterListeCodee(*AContexte.Base->XiSituation(), ATable, u"de la situation", 2);
}

void ExporterTableMotifSortie(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    ExporterListeCodee(*AContexte.Base->XiMotifDeSortie(), ATable, u"du motif de sortie", 2);
}

void ExporterTableProvenance(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    ExporterListeCodee(*AContexte.Base->XiProvenance(), ATable, u"de la provenance", 1);
}

void ExporterTableStatutEleve(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    ExporterListeCodee(*AContexte.Base->XiStatutEleve(), ATable, u"du statut de l'élève", 2);
}

void ExporterTableLienParente(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    ExporterListeCodee(*AContexte.Base->XiLienParente(), ATable, u"du lien de parenté avec l'élève", 1,
                       u"Code du lien de parenté avec l'élève");
}

void ExporterTableRelationProfessionSituation(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la relation profession-situation");
    auto* profession = t.Num(u"PROFESSION", 10, u"Identifiant de la profession");
    auto* situation = t.Num(u"SITUATION", 10, u"Identifiant de la situation");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiRelationProfessionSituation(), [&](uint32_t, const TypeRelationProfessionSituation& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            profession->SetValeur(IdentVarenta(b.XiProfession(), r.NumeroProfession));
            situation->SetValeur(IdentVarenta(b.XiSituation(), r.NumeroSituation));
        });
    });
}

void ExporterTableDiscipline(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la discipline");
    auto* code = t.Chaine(u"CODE", 8, u"Code de la discipline");
    auto* libelle = t.Chaine(u"LIBELLE", 15, u"Libellé de la discipline");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiDiscipline(), [&](uint32_t, const TypeDiscipline& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(code, r.Nom);
            SetTexteVarenta(libelle, r.Libelle);
        });
    });
}

void ExporterTableSite(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    ExporterIdentTexte(*AContexte.Base->XiSite(), ATable, u"Identifiant du site", u"LIBELLE", 30, u"Nom du site",
                       &TypeSite::Nom);
}

void ExporterTablePonderation(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TXiPonderation& ponderations = *AContexte.Base->XiPonderation();
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la pondération");
    auto* numerateur = t.Num(u"NUMERATEUR", 17, u"Numérateur saisi des coéfficients de pondération");
    auto* denominateur = t.Num(u"DENOMINAT", 17, u"Dénominateur saisi des coéfficients de pondération");
    auto* valeur = t.Num(u"VALEUR", 17, u"Valeur de la pondération");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(ponderations, [&](uint32_t n, const TypePonderation& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            numerateur->SetValeur(std::round(r.Numerateur));
            denominateur->SetValeur(std::round(r.Denominateur));
            valeur->SetValeur(std::round(ponderations.Coefficient(n)));
        });
    });
}

void ExporterTableAlternance(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de l'alternance");
    auto* code = t.Chaine(u"CODE", 3, u"Code de l'alternance");
    auto* numerateur = t.Num(u"NUMERATEUR", 2, u"Numerateur de l'alternance");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiAlternance(), [&](uint32_t, const TypeAlternance& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(code, r.Code);
            numerateur->SetValeur(r.Numerateur);
        });
    });
}

void ExporterTablePeriode(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TypeDomainesFrequences& frequences = AContexte.Base->ParametresAnnee()->DomainesFrequences();
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Numero de semaine dasn l'année scolaire (1-52)");
    auto* periode = t.Chaine(u"PERIODE", 1, u"Type de semaine (A, B), F si la semaine est fériée)");
    ATable.DebuterEcriture();
    for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
        const char16_t* genre = frequences[QZ1].Contient(semaine)   ? u"A"
                                : frequences[QZ2].Contient(semaine) ? u"B"
                                                                    : u"F";
        t.Enregistrement([&] {
            ident->SetValeur(semaine);
            SetTexteVarenta(periode, genre);
        });
    }
}

void ExporterTableModalite(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant des modalitées");
    auto* code = t.Chaine(u"CODE", 2, u"Code des modalitées");
    auto* libelle = t.Chaine(u"LIBELLE", 15, u"Libellé des modalitées");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiModalite(), [&](uint32_t, const TypeModalite& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(code, r.Code);
            SetTexteVarenta(libelle, r.Libelle);
        });
    });
}

void ExporterTableNiveau(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    ExporterIdentTexte(*AContexte.Base->XiNiveau(), ATable, u"Identifiant du niveau scolaire", u"LIBELLE", 10,
                       u"Libellé du niveau scolaire", &TypeNiveau::Libelle);
}

void ExporterTableLibelleCours(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    ExporterIdentTexte(*AContexte.Base->XiLibelleCours(), ATable, u"Identifiant du libellé du cours", u"LIBELLE", 20,
                       u"Libellé du cours", &TypeLibelleCours::Libelle);
}

void ExporterTableMEF(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant du MEF");
    auto* numero = t.Chaine(u"NUMERO", 11, u"Numéro du MEF");
    auto* code = t.Chaine(u"CODE", 6, u"Code1 du MEF");
    auto* code2 = t.Chaine(u"CODE2", 5, u"Code2 du MEF");
    auto* libelleC = t.Chaine(u"LIBELLEC", 6, u"Libellé court du MEF");
    auto* libelleL = t.Chaine(u"LIBELLEL", 40, u"Libellé long du MEF");
    auto* niveau = t.Num(u"NIVEAU", 10, u"Niveau du MEF");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiMEF(), [&](uint32_t, const TypeMEF& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(numero, r.Matricule);
            SetTexteVarenta(code, r.Code);
            SetTexteVarenta(code2, r.Code2);
            SetTexteVarenta(libelleC, r.Libelle);
            SetTexteVarenta(libelleL, r.LibelleLong);
            niveau->SetValeur(IdentVarenta(b.XiNiveau(), r.NumeroNiveau));
        });
    });
}

void ExporterTableRelationClasseMEF(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    const TXiClasse& classes = *b.XiClasse();
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de la relation Classe-MEF");
    auto* classe = t.Num(u"CLASSE", 10, u"Identifiant de la classe");
    auto* mef = t.Num(u"MEF", 10, u"Identifiant du MEF");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiRelationClasseMEF(), [&](uint32_t, const TypeRelationClasseMEF& r) {
        if (AContexte.PlusieursEtablissements) {
            TypeClasse c{};
            if (!classes.TryLireArticle(r.NumeroClasse, c) || !AContexte.GardeEtablissement(c.NumeroEtablissementBase))
                return;
        }
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            classe->SetValeur(IdentVarenta(&classes, r.NumeroClasse));
            mef->SetValeur(IdentVarenta(b.XiMEF(), r.NumeroMEF));
        });
    });
}

void ExporterTableRegime(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant du régime de l'élève");
    auto* libl = t.Chaine(u"LIBL", 50, u"Libellé long du régime de l'élève");
    auto* libc = t.Chaine(u"LIBC", 10, u"Libellé court du régime de l'élève");
    auto* code = t.Chaine(u"CODEGEP", 2, u"Code Sconet du régime de l'élève");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiRegimeEleve(), [&](uint32_t, const TypeRegimeEleve& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(libl, r.LibelleLong);
            SetTexteVarenta(libc, r.LibelleCourt);
            SetTexteVarenta(code, r.CodeSconet);
        });
    });
}

void ExporterTableRegimeSortie(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant du régime de sortie");
    auto* code = t.Chaine(u"CODE", 3, u"Code du régime de sortie");
    auto* desc = t.Chaine(u"DESC", 255, u"Description du régime de sortie");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiRegimeSortie(), [&](uint32_t, const TypeRegimeSortie& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(code, r.Code);
            SetTexteVarenta(desc, r.Description);
        });
    });
}

void ExporterTableMotifDAbsence(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant des motifs d'absences");
    auto* prof = t.Chaine(u"MOTIF", 15, u"Motif d'absences des professeurs");
    auto* classe = t.Chaine(u"MOTIFCL", 15, u"Motifs d'absences des classes");
    auto* groupe = t.Chaine(u"MOTIFGR", 15, u"Motifs d'absences des groupes");
    auto* partie = t.Chaine(u"MOTIFPA", 15, u"Motifs d' absences des parties");
    auto* salle = t.Chaine(u"MOTIFSA", 15, u"Motifs d' absences des salles");
    auto* libelle = t.Chaine(u"LIBELLE", 25, u"Libellé des motifs d'absences");
    auto* couleur = t.Num(u"COULEUR", 10, u"Couleur des motifs d'absences");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiMotifAbsenceRessource(), [&](uint32_t,
                                                                             const TypeMotifAbsenceRessource& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            SetTexteVarenta(prof, TexteStatutMotif(r.StatutMotif[Professeur]));
            SetTexteVarenta(classe, TexteStatutMotif(r.StatutMotif[Classe]));
            SetTexteVarenta(groupe, TexteStatutMotif(r.StatutMotif[Groupe]));
            SetTexteVarenta(partie, TexteStatutMotif(r.StatutMotif[PartieDivision]));
            SetTexteVarenta(salle, TexteStatutMotif(r.StatutMotif[Salle]));
            SetTexteVarenta(libelle, r.Libelle);
            couleur->SetValeur(r.CouleurMotif);
        });
    });
}

void ExporterTableGenreEtablissement(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    ExporterIdentTexte(*AContexte.Base->XiGenreEtablissement(), ATable, u"Identifiant du genre établissement",
                       u"LIBELLE", 25, u"Libellé du genre établissement", &TypeGenreEtablissement::Libelle);
}

void ExporterTableMutuelle(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    ExporterIdentTexte(*AContexte.Base->XiMutuelle(), ATable, u"Identifiant de la mutuelle", u"NOM", 60,
                       u"Nom de la mutuelle", &TypeMutuelle::Nom);
}

void ExporterTableCompagnieAssurance(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    ExporterIdentTexte(*AContexte.Base->XiCompagnieAssurance(), ATable, u"Identifiant de la compagnie d'assurance",
                       u"NOM", 30, u"Nom de la compagnie d'assurance", &TypeCompagnieAssurance::Nom);
}

void ExporterTableRaisonNonCotisationMutuelle(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    ExporterIdentTexte(*AContexte.Base->XiRaisonNonCotisationMutuelle(), ATable,
                       u"Identifiant de la raison de non cotisation à la mutuelle", u"LIBELLE", 60,
                       u"Raison de non cotisation à la mutuelle", &TypeRaisonNonCotisationMutuelle::Libelle);
}

void ExporterTableEtiquetteCours(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de l'étiquette des cours");
    auto* origine = t.Num(u"ORIGCREAT", 3, u"Origine de création de l'étiquette des cours");
    auto* code = t.Chaine(u"CODE", 2, u"Code de l'étiquette des cours");
    auto* raison = t.Chaine(u"RAISON", 40, u"Raison de l'étiquette des cours");
    auto* libelle = t.Chaine(u"LIBELLE", 40,
                             u"Libellé par défaut = Libellé vu par un professeur : laissé pour compatibilité");
    auto* prof = t.Chaine(u"LIBELPROF", 40, u"Libellé vu par un professeur");
    auto* classe = t.Chaine(u"LIBELCLASS", 40, u"Libellé vu par une classe");
    auto* salle = t.Chaine(u"LIBELSALLE", 40, u"Libellé vu par une salle");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiEtiquetteCours(), [&](uint32_t, const TypeEtiquetteCours& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            origine->SetValeur(r.OrigineCreation);
            SetTexteVarenta(code, r.Code);
            SetTexteVarenta(raison, r.Raison);
            SetTexteVarenta(libelle, r.Libelles[Professeur]);
            SetTexteVarenta(prof, r.Libelles[Professeur]);
            SetTexteVarenta(classe, r.Libelles[Classe]);
            SetTexteVarenta(salle, r.Libelles[Salle]);
        });
    });
}
