#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/tests/Octets.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/establishment/TableBrv_Entete.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const TypeClasseFormatSerialisation kCompletExceptionsServices = &TFSComplet::ClassInfo;

TBytes EcrireException(EExceptionSerialisable& AException) {
    TMemoryStream flux;
    TBinaryFormatter(nullptr, true, &flux, false).WriteObject(&AException, kCompletExceptionsServices);
    return Contenu(flux);
}

// Read back from its bytes, as the other side of a connection does.
std::unique_ptr<Exception> RelireException(const TBytes& AOctets) {
    TMemoryStream flux;
    Remplir(flux, AOctets);
    std::unique_ptr<TObject> lu(
        TBinaryFormatter(nullptr, true, &flux, false).ReadObject(kCompletExceptionsServices));
    EXPECT_EQ(flux.Position(), flux.Size());
    auto* e = dynamic_cast<Exception*>(lu.get());
    if (e) lu.release();
    return std::unique_ptr<Exception>(e);
}

// Raised again from what was read, caught as the class that was written.
template <class E>
E RelireEtLever(EExceptionSerialisable& AException) {
    std::unique_ptr<Exception> lu = RelireException(EcrireException(AException));
    try {
        if (lu) lu->Raise();
    } catch (const E& e) {
        return e;
    } catch (...) {
    }
    ADD_FAILURE() << "not raised as its own class";
    return E();
}

TEST(ExceptionsServices, EachKindIsWrittenWithItsClassMessageAndFields) {
    TXiEntete table;
    EArgumentInvalide argument(u"é");
    EXPECT_EQ(EcrireException(argument),
              Hex("11 00 00 00 45 41 52 47 55 4D 45 4E 54 49 4E 56 41 4C 49 44 45" // EARGUMENTINVALIDE
                  "02 00 00 00 C3 A9"));

    EContenuArticleAvecRefInvalide contenu(&table);
    EXPECT_EQ(contenu.Message(), u"Article TXiEntete spécifié avec références invalides");
    EXPECT_EQ(EcrireException(contenu),
              Hex("1E 00 00 00 45 43 4F 4E 54 45 4E 55 41 52 54 49 43 4C 45 41 56 45 43 52 45 46 49"
                  "4E 56 41 4C 49 44 45" // ECONTENUARTICLEAVECREFINVALIDE
                  "38 00 00 00 41 72 74 69 63 6C 65 20 54 58 69 45 6E 74 65 74 65 20 73 70 C3 A9 63"
                  "69 66 69 C3 A9 20 61 76 65 63 20 72 C3 A9 66 C3 A9 72 65 6E 63 65 73 20 69 6E 76"
                  "61 6C 69 64 65 73"
                  "09 00 00 00 54 58 49 45 4E 54 45 54 45")); // TXIENTETE

    EReferenceInvalide reference(&table, 12, u"Supprimer");
    EXPECT_EQ(reference.Message(), u"Référence TXiEntete 12 invalide lors de : Supprimer");
    EXPECT_EQ(EcrireException(reference),
              Hex("12 00 00 00 45 52 45 46 45 52 45 4E 43 45 49 4E 56 41 4C 49 44 45" // EREFERENCEINVALIDE
                  "35 00 00 00 52 C3 A9 66 C3 A9 72 65 6E 63 65 20 54 58 69 45 6E 74 65 74 65 20 31"
                  "32 20 69 6E 76 61 6C 69 64 65 20 6C 6F 72 73 20 64 65 20 3A 20 53 75 70 70 72 69"
                  "6D 65 72"
                  "09 00 00 00 54 58 49 45 4E 54 45 54 45" // TXIENTETE
                  "0C 00 00 00"));                         // Numero

    TypeDomaine semaines;
    semaines.AjouterSemaine(1);
    semaines.AjouterSemaine(52);
    EAmenagementDomaineFerie ferie = EAmenagementDomaineFerie::CreateAvecDomaine(semaines, u"x");
    EXPECT_EQ(EcrireException(ferie),
              Hex("18 00 00 00 45 41 4D 45 4E 41 47 45 4D 45 4E 54 44 4F 4D 41 49 4E 45 46 45 52 49 45"
                  "01 00 00 00 78"
                  "02 00 00 00 00 00 10")); // weeks 1 and 52: bits 1 and 52 of 7 bytes
}

TEST(ExceptionsServices, ComeBackEqualAndRaisedAsTheirOwnClass) {
    TXiEntete table;
    EReferenceInvalide reference(&table, 12, u"Supprimer");
    EReferenceInvalide r = RelireEtLever<EReferenceInvalide>(reference);
    EXPECT_EQ(r.Message(), reference.Message());
    EXPECT_EQ(r.ClasseXi, ClassOf<TXiEntete>());
    EXPECT_EQ(r.Numero, 12u);

    EContenuArticleAvecRefInvalide sansTable(u"texte");
    EContenuArticleAvecRefInvalide c = RelireEtLever<EContenuArticleAvecRefInvalide>(sansTable);
    EXPECT_EQ(c.Message(), u"texte");
    EXPECT_EQ(c.ClasseXi, nullptr); // written as "NIL"

    TypeDomaine extremes;
    extremes.AjouterSemaine(1);
    extremes.AjouterSemaine(52);
    for (const TypeDomaine& domaine : {extremes, TypeDomaine()}) {
        EAmenagementDomaineFerie ferie = EAmenagementDomaineFerie::CreateAvecDomaine(domaine, u"férié");
        EAmenagementDomaineFerie f = RelireEtLever<EAmenagementDomaineFerie>(ferie);
        EXPECT_EQ(f.Message(), u"férié");
        EXPECT_EQ(f.DomaineConflit(), domaine);
    }

    EErreurAnormale anormale(u"incohérence");
    EXPECT_EQ(RelireEtLever<EErreurAnormale>(anormale).Message(), u"incohérence");
}

TEST(ExceptionsServices, ARefusedStepAndAHolidayCollisionAreOperationsThatDoNotApply) {
    auto estNonApplicable = [](const Exception& AException) {
        try {
            AException.Raise();
        } catch (const EOperationNonApplicable&) {
            return true;
        } catch (...) {
        }
        return false;
    };
    EXPECT_TRUE(estNonApplicable(EEtapeRefusee(u"étape")));
    EXPECT_TRUE(estNonApplicable(EAmenagementDomaineFerie(u"férié")));
    EXPECT_FALSE(estNonApplicable(EArgumentInvalide(u"argument")));
}

TEST(ExceptionsServices, EveryClassIsReadableBeforeAnyIsWritten) {
    for (const char16_t* nom :
         {u"EArgumentInvalide", u"EContenuArticleAvecRefInvalide", u"EReferenceInvalide", u"EEtapeRefusee",
          u"EOperationNonApplicable", u"EErreurAnormale", u"EAmenagementDomaineFerie"}) {
        SCOPED_TRACE(ToUtf8(nom));
        EXPECT_TRUE(Supports<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(nom)));
    }
}

} // namespace
