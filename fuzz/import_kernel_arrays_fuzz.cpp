// The typed arrays of the import kernel read from a stream: the first byte chooses the
// formatter (Formateurs.h; bits 4-7: the array class, below), the rest is the array's
// serialised contents (settings, count, elements), read by Deserialiser.
//
//   0 Integer  1 Object  2 Booleen  3 Interface  4 ReferenceArticle  5 BaseEtTable
//   6 Duree    7 Int64   8 Real     9 Single    10 DateTime

#include "exchange/importdb/ArrayOfBaseEtTable.h"
#include "exchange/importdb/ArrayOfBooleen.h"
#include "exchange/importdb/ArrayOfDateTime.h"
#include "exchange/importdb/ArrayOfDuree.h"
#include "exchange/importdb/ArrayOfInt64.h"
#include "exchange/importdb/ArrayOfInteger.h"
#include "exchange/importdb/ArrayOfInterface.h"
#include "exchange/importdb/ArrayOfObject.h"
#include "exchange/importdb/ArrayOfReal.h"
#include "exchange/importdb/ArrayOfReferenceArticle.h"
#include "exchange/importdb/ArrayOfSingle.h"
#include "exchange/importdb/Base.h"
#include "foundation/rtl/Exceptions.h"
#include "fuzz/CibleFuzz.h"
#include "fuzz/Formateurs.h"

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr int NombreClassesTableaux = 11;

std::unique_ptr<TCustomArray> CreerTableau(int AClasse) {
    switch (AClasse % NombreClassesTableaux) {
    case 0:
        return std::make_unique<TArrayOfInteger>(0, 100);
    case 1:
        return std::make_unique<TArrayOfObject>(0, 100);
    case 2:
        return std::make_unique<TArrayOfBooleen>(0, 100);
    case 3:
        return std::make_unique<TArrayOfInterface>(0, 100);
    case 4:
        return std::make_unique<TArrayOfReferenceArticle>(0, 100);
    case 5:
        return std::make_unique<TArrayOfBaseEtTable>(0, 100);
    case 6:
        return std::make_unique<TArrayOfDuree>(0, 100);
    case 7:
        return std::make_unique<TArrayOfInt64>(0, 100);
    case 8:
        return std::make_unique<TArrayOfReal>(0, 100);
    case 9:
        return std::make_unique<TArrayOfSingle>(0, 100);
    default:
        return std::make_unique<TArrayOfDateTime>(0, 100);
    }
}

// An array of the class filled with a few values, for the seeds.
void Remplir(TCustomArray& ATableau, int AClasse, TBase& ABase) {
    switch (AClasse) {
    case 0:
        for (int32_t v : {3, -1, 7}) static_cast<TArrayOfInteger&>(ATableau).Ajouter(v);
        ATableau.SetToujoursTrie(true);
        break;
    case 1:
        static_cast<TArrayOfObject&>(ATableau).Ajouter(new TBase(u"objet", true));
        static_cast<TArrayOfObject&>(ATableau).Ajouter(nullptr);
        ATableau.LibererElements = true;
        break;
    case 2:
        for (bool v : {true, false, true}) static_cast<TArrayOfBooleen&>(ATableau).Ajouter(v);
        break;
    case 3:
        static_cast<TArrayOfInterface&>(ATableau).Ajouter(
            ComPtr<IInterface>(static_cast<IErreur*>(new TErreur(u"élément"))));
        break;
    case 4:
        static_cast<TArrayOfReferenceArticle&>(ATableau).Ajouter({2, &ABase});
        break;
    case 5:
        static_cast<TArrayOfBaseEtTable&>(ATableau).Ajouter({&ABase, nullptr});
        static_cast<TArrayOfBaseEtTable&>(ATableau).Ajouter({nullptr, nullptr});
        break;
    case 6:
        static_cast<TArrayOfDuree&>(ATableau).Ajouter(TypeDuree(0.5));
        break;
    case 7:
        static_cast<TArrayOfInt64&>(ATableau).Ajouter(int64_t(1) << 40);
        break;
    case 8:
        static_cast<TArrayOfReal&>(ATableau).Ajouter(std::nan(""));
        static_cast<TArrayOfReal&>(ATableau).Ajouter(-2.5);
        break;
    case 9:
        static_cast<TArrayOfSingle&>(ATableau).Ajouter(1.5f);
        break;
    default:
        static_cast<TArrayOfDateTime&>(ATableau).Ajouter(TDateTime(45000.5));
        break;
    }
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(import_kernel_arrays)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    TPointerStream flux(AData + 1, int64_t(ATaille - 1));
    auto formateur = CreerFormateur(AData[0], &flux);
    std::unique_ptr<TCustomArray> tableau = CreerTableau(AData[0] >> 4);
    try {
        tableau->Deserialiser(formateur.get(), &TFSComplet::ClassInfo);
        // What was read is usable: searched, sorted, copied.
        int32_t indice;
        if (auto* entiers = dynamic_cast<TArrayOfInteger*>(tableau.get()))
            entiers->Chercher(0, entiers->ModeComparaison(), nullptr, indice, 0, true);
        if (!dynamic_cast<TArrayOfObject*>(tableau.get())) {
            std::unique_ptr<TCustomArray> copie(tableau->Cloner());
            copie->SetToujoursTrie(true);
        }
    } catch (const Exception&) {
    }
    return 0;
}

void TLX_FUZZ_GRAINES(import_kernel_arrays)(std::vector<TGraine>& AGraines) {
    TBase base(u"graine", true);
    for (int classe = 0; classe < NombreClassesTableaux; ++classe) {
        for (int choix = 0; choix < 2; ++choix) {
            const uint8_t premier = ChoixFormateur(choix == 1, true, 0, classe);
            std::unique_ptr<TCustomArray> tableau = CreerTableau(classe);
            Remplir(*tableau, classe, base);
            TMemoryStream flux;
            auto formateur = CreerFormateur(premier, &flux);
            tableau->Serialiser(formateur.get(), &TFSComplet::ClassInfo);
            TBytes octets{premier};
            const TBytes contenu = Contenu(flux);
            octets.insert(octets.end(), contenu.begin(), contenu.end());
            AGraines.push_back({"tableau-" + std::to_string(classe) + (choix ? "-taille" : ""), octets});
        }
    }
}
