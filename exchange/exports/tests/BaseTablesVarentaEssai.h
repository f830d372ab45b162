#pragma once
// What the tests of the marks product's tables share: a small school's base in a file of its
// own, filled by each test's fixture in one transaction; a table written by its routine in
// either format; a dBase table read back by the project's reader and by an independent one.

#include "exchange/exports/ContexteTablesVarenta.h"
#include "exchange/exports/FichierDBase.h"
#include "exchange/exports/FluxImportExport.h"
#include "exchange/exports/tests/TablesExportEssai.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace essai_tables_varenta {

using TRoutineVarenta = void (*)(const TContexteTablesVarenta&, IExportTable&);

inline std::string LireFichierEssai(const std::string& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class TBaseTablesVarentaEssai : public ::testing::Test {
protected:
    void SetUp() override {
        Couple.Creer(Dossier.Nom("ecole.tlx"));
        TBaseXiBrvEssai& b = *Couple.BaseXi;
        ComPtr<ITransactionBase> t;
        b.DebuterTransaction(false, t);
        Remplir(b);
        t->Valider();
        Contexte.Base = &b;
        Contexte.Grille.MinutesParPlace = b.ParametresGrille()->DureePlaceEnMinutes();
    }
    // The rows of the test's base, inside the transaction.
    virtual void Remplir(TBaseXiBrvEssai& b) = 0;

    template <class T>
    uint32_t Creer(TXiClientServeur<T>& ATable, T ARecord, const char* ANom) {
        uint32_t numero = 0;
        try {
            numero = ATable.CreerArticle(ARecord);
        } catch (...) {
            ADD_FAILURE() << "the row " << ANom << " is refused";
            throw;
        }
        Idents[ANom] = ATable.IdentDeNumero(numero);
        return numero;
    }
    template <class T>
    T Defaut(TXiClientServeur<T>& ATable) {
        T r;
        ATable.RemplirArticleDefaut(r);
        return r;
    }

    // A row made by a shared test helper, named ANom in the idents.
    uint32_t Nommer(const TXiClientServeur_& ATable, uint32_t ANumero, const char* ANom) {
        Idents[ANom] = ATable.IdentDeNumero(ANumero);
        return ANumero;
    }

    // A class of that name with the default constraints, named ANom in the idents.
    uint32_t CreerClasse(TBaseXiBrvEssai& b, const char16_t* ANomClasse, const char* ANom) {
        TypeClasse classe = Defaut(*b.XiClasse());
        classe.Nom = ANomClasse;
        classe.NumeroContraintes =
            Creer(*b.XiContraintesClasse(), Defaut(*b.XiContraintesClasse()), (std::string("k") + ANom).c_str());
        return Creer(*b.XiClasse(), classe, ANom);
    }

    // "#name" replaced by the ident of the row of that name.
    std::string AvecIdents(std::string ATexte) const {
        for (size_t p = ATexte.find('#'); p != std::string::npos; p = ATexte.find('#', p)) {
            size_t fin = p + 1;
            while (fin < ATexte.size() && std::isalnum(static_cast<unsigned char>(ATexte[fin]))) ++fin;
            const std::string ident = std::to_string(Idents.at(ATexte.substr(p + 1, fin - p - 1)));
            ATexte.replace(p, fin - p, ident);
            p += ident.size();
        }
        return ATexte;
    }

    // The table's flow as the routine writes it in that format.
    std::string Ecrire(const char16_t* ANom, TRoutineVarenta ARoutine, uint8_t AGenre) const {
        ComPtr<IExportTable> table = CreerExportTable(ANom, AGenre);
        ARoutine(Contexte, *table);
        ComPtr<IFluxImportExport> flux;
        table->Terminer(flux);
        return essai_tables_export::Octets(flux.get());
    }

    // Each record as "NAME=value|...", by the project's dBase reader.
    static std::string LireParLeProjet(const std::string& AChemin) {
        std::string lignes;
        LireFichierDBase(FromUtf8(AChemin), [&](TFichierDBase& f) {
            std::string ligne;
            for (int32_t i = 0; i < f.NbChamps(); ++i) {
                TInfoChampDBase* champ = f.Champ(i);
                String valeur;
                if (champ->Genre() == GCDB_Chaine) {
                    valeur = GetValeurChaine(f, champ->Nom(), true);
                } else {
                    const auto* octets = f.Enregistrement().data() + champ->Offset();
                    const std::string brut(reinterpret_cast<const char*>(octets), size_t(champ->Largeur()));
                    const size_t debut = brut.find_first_not_of(' ');
                    valeur = debut == std::string::npos
                                 ? String()
                                 : FromUtf8(brut.substr(debut, brut.find_last_not_of(' ') + 1 - debut));
                }
                ligne += (i ? "|" : "") + ToUtf8(champ->Nom()) + "=" + ToUtf8(valeur);
            }
            lignes += ligne + "\n";
            return false;
        });
        return lignes;
    }

    // The records of a table read back by the independent reader (which must agree with the
    // project's), its last ones ("#name" for idents) AFin.
    void VerifierFin(const char16_t* ANom, TRoutineVarenta ARoutine, const std::string& AFin) const {
        SCOPED_TRACE(ToUtf8(ANom));
        essai_tables_export::TDossierEssai dossier("tlx-tables-varenta-");
        const std::string chemin = dossier.Ecrire(ToUtf8(ANom) + ".DBF", Ecrire(ANom, ARoutine, 0));
        int statut = -1;
        const std::string python = essai_tables_export::Sortie(
            "/usr/bin/python3 " TLX_TEST_DATA "/exports/tests/data/lire_dbf.py " + chemin, statut);
        ASSERT_EQ(statut, 0) << python;
        EXPECT_EQ(LireParLeProjet(chemin), python);
        const std::string fin = AvecIdents(AFin);
        ASSERT_GE(python.size(), fin.size()) << python;
        EXPECT_EQ(python.substr(python.size() - fin.size()), fin) << python;
    }

    // The base's file holds its journal: a change an export committed would be appended to it.
    void VerifierBaseInchangee(std::initializer_list<TRoutineVarenta> ARoutines) const {
        const std::string fichier = Dossier.Chemin + "/ecole.tlx";
        const std::string avant = LireFichierEssai(fichier);
        ASSERT_FALSE(avant.empty());
        for (TRoutineVarenta routine : ARoutines)
            for (uint8_t genre : {uint8_t(0), uint8_t(1)}) Ecrire(u"TLX_TABLE", routine, genre);
        const std::string apres = LireFichierEssai(fichier);
        EXPECT_EQ(apres.size(), avant.size());
        EXPECT_TRUE(apres == avant);
    }

    TDossierBrvEssai Dossier;
    TCoupleBrvEssai Couple;
    TContexteTablesVarenta Contexte;
    std::map<std::string, uint32_t> Idents;
};

struct TCasTableVarenta {
    const char16_t* Nom;
    TRoutineVarenta Routine;
    // The last records, in order; the rows the base is created with come before them.
    const char* Fin;
};

} // namespace essai_tables_varenta
