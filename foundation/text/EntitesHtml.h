#pragma once
// The named character entities of HTML 4.01, for the text the server publishes to web pages
// and reads back from them.

#include "foundation/text/EntitesSgml.h"

// The SGML entities (&quot; &amp; &lt; &gt;) and the 248 others of HTML 4.01: its Latin-1,
// symbol and special sets ("&nbsp;" for 160, "&euro;" for 8364...).
class TEntitesHtml : public TEntitesSgml {
    TLX_CLASS(TEntitesHtml, TEntitesSgml)
public:
    TEntitesHtml();
};

// The process's table, made on first use and freed at the end of the process.
const TEntitesHtml& EntitesHtml();
inline const TEntitesHtml& GetEntitesHtml() {
    return EntitesHtml();
}

// Every character that AEncodage cannot hold replaced by its HTML entity (its name, or its
// code reference).
String RemplacerParEntitesHtml(const String& ATexte, const TEncoding& AEncodage);
