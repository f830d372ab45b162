<?xml version="1.0" encoding="UTF-8"?>
<!-- The menu page of a document received from the national system: the establishment, then one
     link per division and group to its place in the data page. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:param name="nomDocumentImportAssocie"/>
  <xsl:template match="/STS_TLX">
    <html>
      <head><meta charset="UTF-8"/><title>Document STSWEB - menu</title></head>
      <body>
        <h1><xsl:value-of select="normalize-space(concat(PARAMETRES/UAJ/DENOM_PRINC, ' ', PARAMETRES/UAJ/DENOM_COMPL))"/> (<xsl:value-of select="PARAMETRES/UAJ/@CODE"/>)</h1>
        <p><a href="donnees.html#individus">Individus</a></p>
        <h2>Divisions</h2>
        <ul>
          <xsl:for-each select="DONNEES/STRUCTURE/DIVISIONS/DIVISION">
            <li><a href="donnees.html#division-{@CODE}"><xsl:value-of select="@CODE"/></a></li>
          </xsl:for-each>
        </ul>
        <h2>Groupes</h2>
        <ul>
          <xsl:for-each select="DONNEES/STRUCTURE/GROUPES/GROUPE">
            <li><a href="donnees.html#groupe-{@CODE}"><xsl:value-of select="@CODE"/></a></li>
          </xsl:for-each>
        </ul>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
