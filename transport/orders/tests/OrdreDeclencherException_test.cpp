#include "foundation/serialisation/Erreur.h"
#include "transport/orders/tests/InterlocuteurEnBoucle.h"

#include <memory>

namespace {

TLX_DECLARE_EXCEPTION(EExceptionEssaiOrdre, EExceptionSerialisable)

// Fails on the peer with a serialisable exception, or with another one.
class TRequeteEchec : public TRequeteReseau {
    TLX_CLASS(TRequeteEchec, TRequeteReseau)
    TLX_PROPRIETES_PUBLIEES((1, Serialisable, bool))
public:
    using TRequeteReseau::TRequeteReseau;
    void Traiter(ComPtr<IResultat>&) override {
        if (GetSerialisable()) throw EExceptionEssaiOrdre(u"refusé");
        throw ERangeError(u"hors limites");
    }
};

TLX_CLASS_IMPL(EExceptionEssaiOrdre)
TLX_CLASS_IMPL(TRequeteEchec)

struct TDeclarations {
    TDeclarations() {
        EExceptionEssaiOrdre::ClassInfo.DeclarerMetaInfoClasse();
        TRequeteEchec::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_declarations;

const TypeClasseFormatSerialisation kRequete = &TFSModeRequete::ClassInfo;

TEST(OrdreDeclencherException, ARemoteSerialisableExceptionIsRaisedAgainWithItsClass) {
    TInterlocuteurEnBoucle pair;
    TRequeteEchec requete(false);
    requete.SetInterlocuteur(&pair);
    requete.SetSerialisable(true);
    ComPtr<IResultat> resultat;
    try {
        requete.Envoyer(&TComportementSynchrone::ClassInfo, 0, resultat);
        ADD_FAILURE() << "EExceptionEssaiOrdre expected";
    } catch (const EExceptionEssaiOrdre& e) {
        EXPECT_EQ(e.Message(), u"refusé");
    }
    EXPECT_EQ(pair.Reponse, Chaine("TORDREDECLENCHEREXCEPTION") +
                                ParametreComplet("ResultatTraiter", Chaine("NIL")) +
                                Chaine("EEXCEPTIONESSAIORDRE") + Chaine("refusé"));
    EXPECT_FALSE(requete.AvecReponse());
}

TEST(OrdreDeclencherException, AnyOtherExceptionTravelsAsItsMessage) {
    TInterlocuteurEnBoucle pair;
    TRequeteEchec requete(false);
    requete.SetInterlocuteur(&pair);
    ComPtr<IResultat> resultat;
    try {
        requete.Envoyer(&TComportementSynchrone::ClassInfo, 0, resultat);
        ADD_FAILURE() << "EExceptionSerialisable expected";
    } catch (const EExceptionSerialisable& e) {
        EXPECT_EQ(e.ClassType(), &EExceptionSerialisable::ClassInfo);
        EXPECT_EQ(e.Message(), u"hors limites");
    }
}

TEST(OrdreDeclencherException, ASerialisableExceptionIsCarriedAsItIsAndNotOwned) {
    EExceptionEssaiOrdre serialisable(u"a");
    TOrdreDeclencherException porte(serialisable, nullptr);
    EXPECT_EQ(porte.ExceptionPortee(), &serialisable);
    EXPECT_FALSE(porte.ExceptionPossedee());
    EXPECT_FALSE(porte.EstRequete());

    auto possede = std::make_unique<TOrdreDeclencherException>(ERangeError(u"b"), nullptr);
    EXPECT_TRUE(possede->ExceptionPossedee());
    EXPECT_EQ(possede->ExceptionPortee()->ClassType(), &EExceptionSerialisable::ClassInfo);
    // Traiter raises a copy: the order still frees its own, the raised one outlives it.
    try {
        ComPtr<IResultat> resultat;
        possede->Traiter(resultat);
        ADD_FAILURE() << "EExceptionSerialisable expected";
    } catch (const EExceptionSerialisable& e) {
        possede.reset();
        EXPECT_EQ(e.Message(), u"b");
    }
}

TEST(OrdreDeclencherException, RequestPartBothWays) {
    EExceptionEssaiOrdre exception(u"a");
    TOrdreDeclencherException ordre(exception, nullptr);
    const TBytes octets = EcrireObjet(&ordre, kRequete);
    EXPECT_EQ(octets, Chaine("TORDREDECLENCHEREXCEPTION") + Hex("00") + Chaine("EEXCEPTIONESSAIORDRE") + Chaine("a"));

    std::unique_ptr<TObject> objet(LireObjet(octets, kRequete));
    auto& lu = dynamic_cast<TOrdreDeclencherException&>(*objet);
    ASSERT_TRUE(lu.ExceptionPortee());
    EXPECT_TRUE(lu.ExceptionPossedee());
    EXPECT_EQ(lu.ExceptionPortee()->ClassType(), &EExceptionEssaiOrdre::ClassInfo);
    EXPECT_EQ(lu.ExceptionPortee()->Message(), u"a");
}

TEST(OrdreDeclencherException, AnythingButAnExceptionFailsToRead) {
    for (const TBytes& porte : {Chaine("TERREUR") + Hex("00 00 00 00") + Chaine("x"), Chaine("NIL")}) {
        TMemoryStream flux;
        Remplir(flux, Chaine("TORDREDECLENCHEREXCEPTION") + Hex("00") + porte);
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        EXPECT_THROW(formateur.ReadObject(kRequete), EReadError);
    }
}

} // namespace
