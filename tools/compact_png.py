#!/usr/bin/env python3
"""Rewrites PNG screenshots smaller, without losing a pixel: an opaque alpha channel is dropped,
a picture of at most 256 colours gets a palette, any other gets the best filter per row; then the
strongest zlib compression. Reads 8-bit RGB or RGBA, not interlaced (what the driver's
`screenshot` writes).

    python3 tools/compact_png.py FILE.png...
"""
import zlib, struct, sys
def read(p):
    d=open(p,'rb').read(); assert d[:8]==b'\x89PNG\r\n\x1a\n'
    i=8; chunks=[]; idat=b''
    while i<len(d):
        n,=struct.unpack('>I',d[i:i+4]); t=d[i+4:i+8]; c=d[i+8:i+8+n]; i+=12+n
        if t==b'IHDR': ihdr=c
        elif t==b'IDAT': idat+=c
    w,h,bd,ct,_,_,il=struct.unpack('>IIBBBBB',ihdr); assert bd==8 and il==0
    bpp={2:3,6:4}[ct]; raw=zlib.decompress(idat); st=w*bpp
    rows=[]; prev=bytearray(st); k=0
    for y in range(h):
        f=raw[k]; line=bytearray(raw[k+1:k+1+st]); k+=1+st
        for x in range(st):
            a=line[x-bpp] if x>=bpp else 0; b=prev[x]; c=prev[x-bpp] if x>=bpp else 0
            if f==1: line[x]=(line[x]+a)&255
            elif f==2: line[x]=(line[x]+b)&255
            elif f==3: line[x]=(line[x]+((a+b)>>1))&255
            elif f==4:
                p=a+b-c; pa=abs(p-a); pb=abs(p-b); pc=abs(p-c)
                line[x]=(line[x]+(a if pa<=pb and pa<=pc else (b if pb<=pc else c)))&255
        rows.append(bytes(line)); prev=line
    return w,h,ct,bpp,rows
def write(p,w,h,ct,bpp,rows):
    # drop alpha when opaque
    if ct==6 and all(r[x]==255 for r in rows for x in range(3,len(r),4)):
        rows=[bytes(b for i,b in enumerate(r) if i%4!=3) for r in rows]; ct=2; bpp=3
    colors=set()
    for r in rows:
        for x in range(0,len(r),bpp): colors.add(r[x:x+bpp])
        if len(colors)>256: break
    out=bytearray()
    if len(colors)<=256:
        pal=sorted(colors); idx={c:i for i,c in enumerate(pal)}
        for r in rows: out.append(0); out+=bytes(idx[r[x:x+bpp]] for x in range(0,len(r),bpp))
        ihdr=struct.pack('>IIBBBBB',w,h,8,3,0,0,0); extra=[(b'PLTE',b''.join(pal))]
    else:
        prev=bytes(len(rows[0]))
        for r in rows:
            best=None
            for f in (0,1,2,4):
                if f==0: e=r
                else:
                    e=bytearray(len(r))
                    for x in range(len(r)):
                        a=r[x-bpp] if x>=bpp else 0; b=prev[x]; c=prev[x-bpp] if x>=bpp else 0
                        if f==1: pr=a
                        elif f==2: pr=b
                        else:
                            pp=a+b-c; pa=abs(pp-a); pb=abs(pp-b); pc=abs(pp-c)
                            pr=a if pa<=pb and pa<=pc else (b if pb<=pc else c)
                        e[x]=(r[x]-pr)&255
                s=sum(v if v<128 else 256-v for v in e)
                if best is None or s<best[0]: best=(s,f,bytes(e))
            out.append(best[1]); out+=best[2]; prev=r
        ihdr=struct.pack('>IIBBBBB',w,h,8,ct,0,0,0); extra=[]
    def ch(t,c): return struct.pack('>I',len(c))+t+c+struct.pack('>I',zlib.crc32(t+c)&0xffffffff)
    data=b'\x89PNG\r\n\x1a\n'+ch(b'IHDR',ihdr)+b''.join(ch(t,c) for t,c in extra)+ch(b'IDAT',zlib.compress(bytes(out),9))+ch(b'IEND',b'')
    open(p,'wb').write(data)


def main(paths):
    for path in paths:
        try:
            write(path, *read(path))
        except (OSError, AssertionError, KeyError, zlib.error, struct.error) as e:
            print(f"compact_png: {path}: not a PNG this tool reads ({e!r})", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
