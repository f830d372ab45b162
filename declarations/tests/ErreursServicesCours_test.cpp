// The message-only refusals of the course, substitute and enrolment services cross the
// connection as objects: read back, each is of its own class, under its parent, with its text.

#include "declarations/ErreursServicesCours.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ErreursServicesCours, ReadBackAsTheirClassUnderTheirParent) {
    struct TCas {
        TClasseExceptionSerialisable Classe;
        TClass Parent;
    };
    const TCas cas[] = {
        {&ERessourceRefuseeDansCours::ClassInfo, &EOperationNonApplicable::ClassInfo},
        {&EDomaineRefusePourCours::ClassInfo, &EOperationNonApplicable::ClassInfo},
        {&ENommageRessource::ClassInfo, &EExceptionSerialisable::ClassInfo},
        {&ERepartitionCoursComplexe::ClassInfo, &EExceptionSerialisable::ClassInfo},
        {&EErreurPoseSubstitutHorsDomaineCours::ClassInfo, &EErreurPoseSubstitut::ClassInfo},
        {&EErreurPoseSubstitutSansRessource::ClassInfo, &EErreurPoseSubstitut::ClassInfo},
        {&EErreurDatesIncoherentes::ClassInfo, &EExceptionSerialisable::ClassInfo},
        {&EErreurSansClasse::ClassInfo, &EExceptionSerialisable::ClassInfo},
        {&EErreurClasse::ClassInfo, &EExceptionSerialisable::ClassInfo},
    };
    for (const TCas& c : cas) {
        std::unique_ptr<TObject> envoyee(c.Classe->Construire(u"Substitut non créé car sans ressource"));
        TMemoryStream flux;
        TBinaryFormatter ecrivain(nullptr, true, &flux, false);
        ecrivain.WriteObject(envoyee.get(), &TFSComplet::ClassInfo);
        flux.SetPosition(0);
        TBinaryFormatter lecteur(nullptr, true, &flux, false);
        std::unique_ptr<TObject> lu(lecteur.ReadObject(&TFSComplet::ClassInfo));
        ASSERT_TRUE(lu) << ToUtf8(c.Classe->Name);
        EXPECT_EQ(lu->ClassName(), c.Classe->Name);
        EXPECT_TRUE(lu->InheritsFrom(c.Parent)) << ToUtf8(c.Classe->Name);
        auto* exception = dynamic_cast<EExceptionSerialisable*>(lu.get());
        ASSERT_TRUE(exception);
        EXPECT_EQ(exception->Message(), u"Substitut non créé car sans ressource");
    }
}
